// Lightnings: the picture (colour u_texture, alpha u_texture2) shifted by two
// scrolling reads of the distortion map (u_texture1, its mask u_texture3).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
uniform sampler2D u_texture2;
uniform sampler2D u_texture3;
uniform vec4 dist_strength;
uniform vec4 dist_tiling_scroll1;
uniform vec4 dist_tiling_scroll2;
uniform vec4 u_color4;
uniform float u_time;
void main() {
    vec2 d1 = texture2D(u_texture1, v_texCoord * dist_tiling_scroll1.xy + dist_tiling_scroll1.zw * u_time).rg;
    vec2 d2 = texture2D(u_texture1, v_texCoord * dist_tiling_scroll2.xy + dist_tiling_scroll2.zw * u_time).rg;
    float mask = texture2D(u_texture3, v_texCoord).r;
    vec2 uv = v_texCoord + ((d1 - 0.5) * dist_strength.xy + (d2 - 0.5) * dist_strength.zw) * mask;
    gl_FragColor = vec4(texture2D(u_texture, uv).rgb, texture2D(u_texture2, uv).r) * u_color4 * v_fragmentColor;
}
