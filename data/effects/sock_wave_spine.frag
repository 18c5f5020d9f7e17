// The shock wave: the capture of the board, displaced by the ring's picture
// inside the wave's box (u_min_max: minimum corner, then maximum corner).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec2 v_screen;
uniform sampler2D u_add0;
uniform vec4 u_min_max;
void main() {
    vec4 ring = texture2D(CC_Texture0, v_texCoord);
    vec2 box = (v_screen - u_min_max.xy) / (u_min_max.zw - u_min_max.xy);
    vec2 shift = (ring.rg - 0.5) * 0.04 * (1.0 - abs(box - 0.5) * 2.0);
    gl_FragColor = texture2D(u_add0, v_screen + shift) * ring.a;
}
