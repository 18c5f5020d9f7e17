// The distortion preview: texture coordinates for the picture and the two
// scrolling distortion maps.
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec4 uv_tiling_scroll;
uniform float u_time;
void main() {
    gl_Position = CC_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord * uv_tiling_scroll.xy + uv_tiling_scroll.zw * u_time * 0.1;
}
