// Vector and rotation helpers shared by navigation, viewpoints and 3D nodes. Vectors are three
// floats, matrices 4 x 4 floats in OpenGL's column-major order (row r, column c at m[4c + r]),
// angles in degrees. The matrices are those OpenGL and GLU build, computed without a context.
#pragma once

// Unit normal of the triangle's plane, (p1 - p2) x (p2 - p3) scaled to length 1; (0, 0, 0) when
// the three points do not span a plane.
void faceNormal(const float p1[3], const float p2[3], const float p3[3], float normal[3]);

// The matrix of glRotatef(angle, axis): a turn by angle about the normalised axis. An axis too
// short to normalise gives the identity, as OpenGL does.
void rotationMatrix(float angle, const float axis[3], float m[16]);

// Axis and angle (0 to 180) of the rotation part of m; the identity gives angle 0 and axis (0, 0, 0).
void matrixToAxisAngle(const float m[16], float axis[3], float& angle);

// The view frame of a rotation: direction, up and right are (0, 0, -1), (0, 1, 0) and (1, 0, 0)
// turned by -angle about axis; eye is turned the same way.
void axisAngleToFrame(float angle, const float axis[3], float eye[3], float direction[3], float up[3],
                      float right[3]);

// The reverse: the viewing rotation of gluLookAt(eye, eye + direction, up) as an axis and angle;
// eye is turned by it.
void frameToAxisAngle(const float direction[3], const float up[3], float eye[3], float& angle, float axis[3]);
