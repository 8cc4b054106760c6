#pragma once

#include "Engine/Core/ObjectTable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Media/AudioClip.h"

#include <malloc.h>

#include <unistd.h>

#include <fstream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define MOURNVALE_LEAKS_ASAN 1
#endif
#endif

/// What the game holds at one moment: the figures that must stay level however long the player moves about.
struct LeakCounts {
    size_t objects = 0;
    /// Destroyed, but their memory not yet freed.
    size_t retired = 0;
    size_t textures = 0;
    /// In memory or on the card alone, and their bytes.
    size_t texturesHeld = 0;
    size_t textureBytes = 0;
    size_t sounds = 0;
    size_t soundsInMemory = 0;
    /// Bytes the program has allocated and not freed.
    size_t heapBytes = 0;
    size_t residentBytes = 0;

    static LeakCounts Now() {
        LeakCounts counts;
        counts.objects = Engine::ObjectTable::LiveCount();
        counts.retired = Engine::ObjectTable::RetiredCount();
        for (const Engine::Ref<Engine::Object>& object : Engine::ObjectTable::LiveObjects()) {
            if (const Engine::Ref<Engine::Texture> texture = object.As<Engine::Texture>()) {
                ++counts.textures;
                if (!texture->IsLoaded()) continue;
                ++counts.texturesHeld;
                counts.textureBytes += static_cast<size_t>(texture->Width()) * texture->Height() * 4;
            } else if (const Engine::Ref<Engine::AudioClip> clip = object.As<Engine::AudioClip>()) {
                ++counts.sounds;
                if (clip->IsInMemory()) ++counts.soundsInMemory;
            }
        }
        counts.heapBytes = HeapBytes();
        counts.residentBytes = ResidentBytes();
        return counts;
    }

    static size_t HeapBytes() {
#ifdef MOURNVALE_LEAKS_ASAN
        return __sanitizer_get_current_allocated_bytes();
#else
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
#endif
    }

    static size_t ResidentBytes() {
        std::ifstream statm("/proc/self/statm");
        size_t pages = 0;
        size_t resident = 0;
        statm >> pages >> resident;
        return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
    }
};
