#pragma once

#include "services/popup.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// The desktop's picture chooser: the PNG and JPEG pictures of the pictures folder (or of the one that the
/// settings name), each with a preview. The player picks one and chooses it, which copies it to the path
/// given; the answer says whether that was done, and is given once, on the main thread. A sheet that goes
/// without a choice answers false.
class PicturePickerSheet : public services::Popup {
public:
    using Answer = std::function<void(bool stored)>;

    /// A folder may hold thousands; the first by name are offered.
    static constexpr size_t mostPictures = 60;

    /// Over everything else in `root`.
    static void open(Controller* root, const std::string& path, Answer answer);

    using services::Popup::init;
    virtual bool init(const std::string& path, Answer answer);
    void onRemove() override;

    void on_pick(int index);
    void on_choose();
    void on_cancel();

    const std::vector<std::filesystem::path>& pictures() const { return pictures_; }
    /// -1 until a picture has been picked.
    int picked() const { return picked_; }
    /// Whether every preview has been drawn.
    bool previewsDone() const { return previewed_ >= pictures_.size(); }

private:
    void buildCells();
    void drawNextPreview();
    engine::Node* cell(size_t index) const;
    void answer(bool stored);

    std::string path_;
    Answer answer_;
    std::vector<std::filesystem::path> pictures_;
    int picked_ = -1;
    size_t previewed_ = 0;
};
