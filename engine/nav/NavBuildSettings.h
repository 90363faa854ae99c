#pragma once
// How a navigation mesh is built: the one kind of agent it is cut for, and the voxel size the walkable
// surface is sampled at. Finer cells follow the geometry more closely and take longer to build.
namespace bw {

struct NavBuildSettings {
    float agentRadius = 0.4f;       // metres kept clear of edges, walls and obstacles
    float agentHeight = 1.8f;       // metres of headroom an agent needs
    float maxClimbMetres = 0.4f;    // highest step an agent walks up or down
    float maxSlopeDegrees = 45.0f;  // steepest surface that counts as walkable
    float cellSize = 0.2f;          // metres, horizontal voxel size
    float cellHeight = 0.1f;        // metres, vertical voxel size
};

}  // namespace bw
