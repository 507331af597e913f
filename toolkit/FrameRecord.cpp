/*
 * Collects a frame's drawing calls in order and finds where two frames differ. Calls added between
 * BeginSprites and EndSprites are flagged and left out of the comparison; the opening bracket
 * stays in it, so a pass that appears, vanishes or changes its place among the calls can be
 * noticed. The comparison trims the equal start and end, matches the middle, and reports the areas
 * of what is left from both frames.
 */
#include "FrameRecord.h"

#include <algorithm>
#include <cstdint>

namespace tk {

namespace {
const QByteArray kSpritePass = QByteArrayLiteral("\x01sprites");

bool Same(const DrawOp& a, const DrawOp& b)
{
    return a.SameAs(b);
}
} // namespace

bool DrawOp::SameAs(const DrawOp& other) const
{
    // Once either side holds a pattern the keys are ignored, so a pattern never equals a keyed
    // call.
    if (image.item || other.image.item)
        return image == other.image;
    return !key.isEmpty() && key == other.key;
}

void FrameRecord::Add(DrawOp op)
{
    op.sprite = inSprites_;
    ops_.push_back(std::move(op));
}

void FrameRecord::BeginSprites()
{
    // Pushed directly, not through Add, so its sprite flag stays false and ChangedSince sees it.
    ops_.push_back({kSpritePass, {}, false, {}, true, {}});
    inSprites_ = true;
}

void FrameRecord::EndSprites()
{
    inSprites_ = false;
}

void FrameRecord::Clear()
{
    ops_.clear();
    inSprites_ = false;
}

std::vector<QRect> FrameRecord::ChangedSince(const FrameRecord& before, bool& all) const
{
    all = false;
    std::vector<const DrawOp*> a, b;
    for (const DrawOp& op : before.ops_)
        if (!op.sprite)
            a.push_back(&op);
    for (const DrawOp& op : ops_)
        if (!op.sprite)
            b.push_back(&op);
    // Most frames repeat the last one's calls; only the middle that differs needs matching.
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && Same(*a[head], *b[head]))
        ++head;
    std::size_t tail = 0;
    // Subtracting head stops the tail from counting a call twice: frames A A and A give head 1,
    // tail 0.
    while (tail < a.size() - head && tail < b.size() - head &&
           Same(*a[a.size() - 1 - tail], *b[b.size() - 1 - tail]))
        ++tail;
    const std::size_t na = a.size() - head - tail, nb = b.size() - head - tail;
    std::vector<bool> keptA(na, false), keptB(nb, false);
    // The calls both frames make in the same order draw the same pixels; the rest changed.
    // A longest common subsequence finds them; a middle too long to match is all changed.
    constexpr std::size_t kMatchLimit = 1 << 18;
    // Within the limit of 262144 the shorter side has at most 512 calls, so the lengths fit 16
    // bits.
    if (na > 0 && nb > 0 && na * nb <= kMatchLimit) {
        std::vector<std::uint16_t> len((na + 1) * (nb + 1), 0);
        const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& {
            return len[i * (nb + 1) + j];
        };
        for (std::size_t i = na; i-- > 0;)
            for (std::size_t j = nb; j-- > 0;)
                at(i, j) = Same(*a[head + i], *b[head + j]) ? std::uint16_t(at(i + 1, j + 1) + 1)
                                                            : std::max(at(i + 1, j), at(i, j + 1));
        for (std::size_t i = 0, j = 0; i < na && j < nb;) {
            if (Same(*a[head + i], *b[head + j])) {
                keptA[i++] = true;
                keptB[j++] = true;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    // Old areas count as well as new ones: a moved call must be cleared where it was and drawn
    // where it is.
    std::vector<QRect> changed;
    const auto note = [&](const DrawOp& op) {
        if (op.key == kSpritePass)
            all = true;
        else if (!op.area.isEmpty())
            changed.push_back(op.area);
    };
    for (std::size_t i = 0; i < na; ++i)
        if (!keptA[i])
            note(*a[head + i]);
    for (std::size_t j = 0; j < nb; ++j)
        if (!keptB[j])
            note(*b[head + j]);
    return changed;
}

} // namespace tk
