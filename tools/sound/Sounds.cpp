#include "sound/Sounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"
#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/PerRun.h"
#include "sound/SoundMeter.h"

#include <filesystem>
#include <iostream>

void RenderSounds(const std::vector<std::string>& content, const std::string& folder, const std::string& only)
{
    const RunScope run;
    for (const std::string& root : content)
        Content::Mount(root);
    int rendered = 0;
    for (const std::string& path : AudioClip::All())
    {
        if (path.find(only) == std::string::npos)
            continue;
        ++rendered;
        const AudioClip clip = AudioClip::Load(path);
        const std::vector<std::int16_t> samples = Synthesizer::Render(clip.GetScore());
        const SoundFigures figures = Measure(samples, clip.GetScore().loop);
        const std::string name = path.substr(path.find('/') + 1);
        if (!folder.empty())
        {
            const std::filesystem::path file = std::filesystem::path(folder) / (name + ".wav");
            std::filesystem::create_directories(file.parent_path());
            WriteWav(file.string(), samples);
        }
        std::cout << fmt::format(
            "{} seconds {:.2f} peak {:.1f} true-peak {:.1f} rms {:.1f} loudness {:.1f} "
            "integrated {:.1f} centroid {:.0f} presence {:.3f} small {:.3f} shrill {:.3f} click {:.1f} "
            "edge {:.4f} dc {:.5f}\n",
            name, figures.seconds, figures.peak, figures.truePeak, figures.rms, figures.loudness, figures.integrated,
            figures.centroid, figures.presence, figures.small, figures.shrill, figures.click, figures.edge, figures.dc);
    }
    if (rendered == 0)
        Log::Error("No sound or tune has \"{}\" in its name", only);
}
