/*
 * Packs the sources that need little or no conversion: each step reads the job's text and hands
 * the resulting bytes back to the job to write.
 */
#include "Tools/Pack/PlainSteps.h"

#include "Platform/Assets/TextAsset.h"
#include "Platform/Base/Text.h"
#include "Platform/Graphics/Sprite.h"

namespace Tamberlis::Pack {

void PackText(Job& job) {
    const std::string text = job.Text();
    const List<std::string> lines = Text::Split(text, '\n');
    for (int i = 0; i < lines.Count(); ++i) {
        // Invalid bytes do not survive the trip to UTF-16 and back, so a difference reveals them,
        // and going line by line gives the line to report.
        if (Text::FromUtf16(Text::ToUtf16(lines[i])) != lines[i]) job.Fail(i + 1, "the text is not UTF-8");
    }
    job.WriteBundle("Res/Others/" + job.Name() + ".txt", TextAsset::Kind, AsBytes(text));
}

void PackTexture(Job& job) {
    job.WriteBuiltIn(job.Name(), Texture::Kind, AsBytes(Sprite::FromSvg(job.Text())->Source()));
}

void CopyFile(Job& job) {
    job.WriteFile(Text::ToLower(job.Source()), AsBytes(job.Text()));
}

} // namespace Tamberlis::Pack
