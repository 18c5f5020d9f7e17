#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform mat3 u_hue;
uniform float u_alpha;
void main()
{
    vec4 pixel = texture2D(CC_Texture0, v_texCoord);
    vec3 turned = u_hue * pixel.rgb;
    gl_FragColor = vec4(turned, pixel.a * u_alpha);
}
