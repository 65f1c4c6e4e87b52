/*
 * Draws the 3-D road view with one small shader program. Initialise compiles and links the program
 * and creates the vertex and index buffers. Upload turns a RoadMesh into interleaved vertices with
 * averaged normals and adds a ground quad. Draw clears to the sky colour, then draws the ground,
 * the road triangles, the lines and any highlighted triangle ranges. Upload does nothing unless
 * Initialise succeeded, and Draw shows only sky until an upload has happened. Release resets that
 * state so Initialise can run again.
 */
#include "ui/view3d/road_renderer.h"

#include <algorithm>
#include <array>

namespace quill {

namespace {

// The light factor runs from 0.55 to 1. The tint's alpha blends towards its colour, so an alpha of
// 0 leaves the mesh colour unchanged.
const char* const kVertexShader = R"(
attribute vec3 a_position;
attribute vec3 a_normal;
attribute vec3 a_colour;
uniform mat4 u_viewProjection;
uniform vec4 u_tint;
varying vec3 v_colour;
void main() {
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
    // Light from high in the south-west; either face of a triangle is lit alike.
    float light = 0.55 + 0.45 * abs(dot(normalize(a_normal), normalize(vec3(-0.3, -0.4, 0.86))));
    v_colour = mix(a_colour, u_tint.rgb, u_tint.a) * light;
}
)";

// The output is opaque, so no blending order matters.
const char* const kFragmentShader = R"(
varying vec3 v_colour;
void main() {
    gl_FragColor = vec4(v_colour, 1.0);
}
)";

const QVector3D kSky(0.78f, 0.86f, 0.94f);
// An alpha of 0.75 makes a highlighted face three parts green to one part its own colour.
const QVector4D kHighlight(100 / 255.f, 200 / 255.f, 100 / 255.f, 0.75f);  // the map's selection green
// A pale ground: green would be taken for the selection.
const QVector3D kGround(0.80f, 0.79f, 0.74f);

// Nine tightly packed floats. Draw reads the three attributes at these offsetof positions with
// this stride.
struct GpuVertex {
    float position[3];
    float normal[3];
    float colour[3];
};

}  // namespace

// Indexed by the mesh's colour code. A code past the palette draws magenta.
QVector3D MeshColourRgb(uint8_t colour) {
    static const std::array<QVector3D, kMeshColourCount> palette = {{
        {0.42f, 0.42f, 0.45f},  // road
        {0.62f, 0.58f, 0.48f},  // verge
        {0.78f, 0.78f, 0.78f},  // kerb grey, as the map's
        {0.78f, 0.0f, 0.0f},    // kerb red
        {0.0f, 0.0f, 0.78f},    // kerb blue
        {0.85f, 0.85f, 0.80f},  // wall
        {0.50f, 0.47f, 0.52f},  // pit road
        {0.66f, 0.62f, 0.55f},  // pit verge
        {1.0f, 1.0f, 1.0f},     // start line
        {0.85f, 0.0f, 0.0f},    // CC line, the map's red
        {0.78f, 0.39f, 0.78f},  // cameras, the map's camera arm
    }};
    return colour < palette.size() ? palette[colour] : QVector3D(1, 0, 1);
}

bool RoadRenderer::Initialise() {
    initializeOpenGLFunctions();
    m_ready = m_program.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) &&
              m_program.addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    // Locations are bound before link, which is when they take effect. They must stay 0, 1 and 2
    // to match the attribute calls in Draw.
    m_program.bindAttributeLocation("a_position", 0);
    m_program.bindAttributeLocation("a_normal", 1);
    m_program.bindAttributeLocation("a_colour", 2);
    // If any step fails, m_ready stays false, and Upload and Draw then do nothing.
    m_ready = m_ready && m_program.link() && m_vertices.create() && m_indices.create();
    return m_ready;
}

void RoadRenderer::Upload(const RoadMesh& mesh) {
    if (!m_ready) return;
    // There are four extra vertices past the mesh's own, for the ground.
    std::vector<GpuVertex> gpu(mesh.vertices.size() + 4);
    std::vector<QVector3D> normals(mesh.vertices.size());
    // Only whole triples are read. Cross products are summed unnormalised, so larger triangles
    // weigh more in a shared vertex's normal.
    for (size_t t = 0; t + 3 <= mesh.triangles.size(); t += 3) {
        const uint32_t a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        const QVector3D pa = ViewPoint(mesh.vertices[a]);
        QVector3D n =
            QVector3D::crossProduct(ViewPoint(mesh.vertices[b]) - pa, ViewPoint(mesh.vertices[c]) - pa);
        if (n.z() < 0) n = -n;  // the surfaces face up; walls either way
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    float low = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const QVector3D p = ViewPoint(mesh.vertices[i]);
        // A vertex used by no triangle, such as one only in lines, gets the up normal.
        const QVector3D n = normals[i].isNull() ? QVector3D(0, 0, 1) : normals[i].normalized();
        const QVector3D c = MeshColourRgb(mesh.vertices[i].colour);
        gpu[i] = {{p.x(), p.y(), p.z()}, {n.x(), n.y(), n.z()}, {c.x(), c.y(), c.z()}};
        // All bounds start at 0, so an empty mesh gets a 40 by 40 ground round the origin at z =
        // -0.05.
        if (i == 0 || p.z() < low) low = p.z();
        minX = i == 0 ? p.x() : std::min(minX, p.x());
        maxX = i == 0 ? p.x() : std::max(maxX, p.x());
        minY = i == 0 ? p.y() : std::min(minY, p.y());
        maxY = i == 0 ? p.y() : std::max(maxY, p.y());
    }
    // The ground: a plane a little below the lowest road, round the circuit.
    const float margin = 20 + 0.1f * std::max(maxX - minX, maxY - minY), z = low - 0.05f;
    const size_t g = mesh.vertices.size();
    const float corners[4][2] = {{minX - margin, minY - margin},
                                 {maxX + margin, minY - margin},
                                 {maxX + margin, maxY + margin},
                                 {minX - margin, maxY + margin}};
    for (int i = 0; i < 4; ++i)
        gpu[g + size_t(i)] = {
            {corners[i][0], corners[i][1], z}, {0, 0, 1}, {kGround.x(), kGround.y(), kGround.z()}};

    // Index order is triangles, then lines, then the ground's six. The byte offsets in Draw rely
    // on this order.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.triangles.size() + mesh.lines.size() + 6);
    indices.insert(indices.end(), mesh.triangles.begin(), mesh.triangles.end());
    indices.insert(indices.end(), mesh.lines.begin(), mesh.lines.end());
    const uint32_t g0 = uint32_t(g);
    indices.insert(indices.end(), {g0, g0 + 1, g0 + 2, g0, g0 + 2, g0 + 3});
    m_triangleIndices = int(mesh.triangles.size());
    m_lineIndices = int(mesh.lines.size());
    m_groundIndices = 6;

    m_vertices.bind();
    // Each upload replaces both buffers whole.
    m_vertices.allocate(gpu.data(), int(gpu.size() * sizeof(GpuVertex)));
    m_indices.bind();
    m_indices.allocate(indices.data(), int(indices.size() * sizeof(uint32_t)));
    ++m_uploads;
}

void RoadRenderer::Clear(QSize size) {
    // Clear runs before the readiness check in Draw, so an unready view still shows sky.
    glViewport(0, 0, size.width(), size.height());
    glClearColor(kSky.x(), kSky.y(), kSky.z(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RoadRenderer::Draw(const QMatrix4x4& viewProjection, const std::vector<IndexRange>& highlighted,
                        QSize size) {
    Clear(size);
    if (!m_ready || m_uploads == 0) return;
    glEnable(GL_DEPTH_TEST);
    // LEQUAL lets fragments landing exactly on the stored depth still pass.
    glDepthFunc(GL_LEQUAL);
    m_program.bind();
    m_program.setUniformValue("u_viewProjection", viewProjection);
    m_program.setUniformValue("u_tint", QVector4D(0, 0, 0, 0));
    m_vertices.bind();
    m_indices.bind();
    m_program.enableAttributeArray(0);
    m_program.enableAttributeArray(1);
    m_program.enableAttributeArray(2);
    m_program.setAttributeBuffer(0, GL_FLOAT, offsetof(GpuVertex, position), 3, sizeof(GpuVertex));
    m_program.setAttributeBuffer(1, GL_FLOAT, offsetof(GpuVertex, normal), 3, sizeof(GpuVertex));
    m_program.setAttributeBuffer(2, GL_FLOAT, offsetof(GpuVertex, colour), 3, sizeof(GpuVertex));
    // Turns an index count into a byte offset within the bound index buffer.
    auto at = [](size_t index) { return reinterpret_cast<const void*>(index * sizeof(uint32_t)); };

    // The ground first and pushed back, so the road always lies on it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // A positive offset pushes the ground back, so road triangles at the same depth win.
    glPolygonOffset(4.0f, 8.0f);
    glDrawElements(GL_TRIANGLES, m_groundIndices, GL_UNSIGNED_INT,
                   at(size_t(m_triangleIndices + m_lineIndices)));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDrawElements(GL_TRIANGLES, m_triangleIndices, GL_UNSIGNED_INT, at(0));
    glLineWidth(1.0f);
    glDrawElements(GL_LINES, m_lineIndices, GL_UNSIGNED_INT, at(size_t(m_triangleIndices)));

    // The selection drawn again over the road, in front of it by a little.
    if (!highlighted.empty()) {
        m_program.setUniformValue("u_tint", kHighlight);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // A negative offset pulls the redrawn triangles forward past their first drawing.
        glPolygonOffset(-1.0f, -4.0f);
        // A range is skipped unless it lies wholly within the triangle indices, so it never
        // reaches into the lines or the ground.
        for (const IndexRange& r : highlighted)
            if (r.count > 0 && r.first + r.count <= uint32_t(m_triangleIndices))
                glDrawElements(GL_TRIANGLES, GLsizei(r.count), GL_UNSIGNED_INT, at(r.first));
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    m_program.disableAttributeArray(0);
    m_program.disableAttributeArray(1);
    m_program.disableAttributeArray(2);
    m_program.release();
}

// Zeroing m_uploads makes Draw show only sky until the next Initialise and Upload.
void RoadRenderer::Release() {
    m_vertices.destroy();
    m_indices.destroy();
    m_program.removeAllShaders();
    m_ready = false;
    m_uploads = 0;
}

}  // namespace quill
