// Draws a road mesh with OpenGL in the context that is current: one upload
// of the mesh (vertex and index buffers) per change of the document, then
// any number of frames, each the whole mesh and the highlighted sectors
// drawn again over it in the selection colour (no upload for a selection).
#pragma once

#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QVector3D>
#include <vector>

#include "core/geometry/road_mesh.h"

namespace quill {

// The mesh's coordinates as the 3-D view shows them: x east, y north (the
// map's y turned over, so the circuit is not mirrored), z up.
inline QVector3D ViewPoint(const MeshVertex& v) {
    return {v.x, -v.y, v.z};
}

class RoadRenderer : protected QOpenGLFunctions {
public:
    // In a current context; false when the shaders cannot be made.
    bool Initialise();
    // Once per change of the mesh. The ground under the circuit comes with it.
    void Upload(const RoadMesh& mesh);
    // One frame into the current framebuffer of that size.
    void Draw(const QMatrix4x4& viewProjection, const std::vector<IndexRange>& highlighted, QSize size);
    // Only the clear of a frame: what a frame is measured against.
    void Clear(QSize size);
    // Frees the buffers while the context is current.
    void Release();
    int Uploads() const { return m_uploads; }

private:
    QOpenGLShaderProgram m_program;
    QOpenGLBuffer m_vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer m_indices{QOpenGLBuffer::IndexBuffer};
    int m_triangleIndices = 0, m_lineIndices = 0, m_groundIndices = 0;
    int m_uploads = 0;
    bool m_ready = false;
};

// The palette of the mesh's colour classes (RGB, 0..1).
QVector3D MeshColourRgb(uint8_t colour);

}  // namespace quill
