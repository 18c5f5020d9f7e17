// The shock wave: the picture of the screen (tex_screen, or the board's
// capture in u_add0) displaced by the ring's picture inside the wave's box
// (u_min_max: minimum corner, then maximum corner); worldSize is the window
// in points.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec2 v_screen;
uniform sampler2D u_add0;
uniform sampler2D tex_screen;
uniform vec4 u_min_max;
uniform vec2 worldSize;
void main() {
    vec4 ring = texture2D(CC_Texture0, v_texCoord);
    vec2 box = (v_screen - u_min_max.xy) / (u_min_max.zw - u_min_max.xy);
    vec2 shift = (ring.rg - 0.5) * 0.04 * (1.0 - abs(box - 0.5) * 2.0) + (ring.rg - 0.5) * ring.a * 24.0 / worldSize;
    gl_FragColor = (texture2D(u_add0, v_screen + shift) + texture2D(tex_screen, v_screen + shift)) * ring.a;
}
