// The aim line: the top picture repeated along the segment, a base picture
// moving along it, faded by the mask towards the far end.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_add0;
uniform sampler2D u_mask;
uniform float u_factor;
uniform float u_y_repeat;
void main() {
    vec2 uv = vec2(v_texCoord.x, fract(v_texCoord.y * u_y_repeat - CC_Time.y * u_factor));
    vec4 top = texture2D(CC_Texture0, uv);
    vec4 base = texture2D(u_add0, uv);
    float fade = texture2D(u_mask, vec2(v_texCoord.x, v_texCoord.y)).r;
    gl_FragColor = v_fragmentColor * (top + base * u_factor) * fade;
}
