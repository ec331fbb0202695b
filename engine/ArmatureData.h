#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

// Data of an armature file (format in engine/FORMATS.md): armatures with their bones
// and movements. Immutable once read; armatures share it.

// A bone's pose: offset from its parent bone, scale and rotation in degrees.
struct BonePose
{
    float x = 0.0f;
    float y = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
};

struct BoneData
{
    std::string name;
    std::string parent; // "" for a bone on the armature itself
    BonePose pose;
    int z = 0;
    // Display 0 made when the armature is created: a sprite-frame name or a picture
    // file; with none, an empty node of the size below.
    std::string display;
    float width = 0.0f;
    float height = 0.0f;
};

// One key frame of a bone in a movement; poses between key frames are interpolated.
struct KeyFrameData
{
    int frame = 0;
    BonePose pose;
    bool visible = true;
};

struct MovementEventData
{
    int frame = 0;
    std::string name;
};

struct MovementData
{
    std::string name;
    int frames = 1;     // the movement lasts this many frames
    float speed = 1.0f; // its own speed factor
    bool loop = false;  // its default loop
    int durationTo = 0; // its default blend from the previous pose, in frames
    std::map<std::string, std::vector<KeyFrameData>> bones; // key frames in frame order
    std::vector<MovementEventData> events;                  // in frame order
};

struct ArmatureData
{
    std::string name;
    std::string file;            // the file it came from
    float frameRate = 60.0f;     // frames per second at speed 1
    std::vector<BoneData> bones; // parents before their children
    std::vector<MovementData> movements;

    const BoneData* findBone(const std::string& strName) const;
    int findMovement(const std::string& strName) const; // -1 when missing
};

} // namespace engine
