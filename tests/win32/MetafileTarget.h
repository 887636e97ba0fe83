// A printer for the tests: one enhanced metafile a page, with the paper as
// the document turns it as its frame, drawn from the paper's corner; the
// sheet it reports is the one given, or what a metafile device says.
#pragma once

#include <windows.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "win32/PrintTarget.h"

namespace rc::test {

class MetafileTarget : public PrintTarget {
 public:
  MetafileTarget() = default;
  explicit MetafileTarget(PaperSheet sheet) : sheet_(sheet) {}
  MetafileTarget(const MetafileTarget&) = delete;
  MetafileTarget& operator=(const MetafileTarget&) = delete;
  ~MetafileTarget() override {
    Close();
    for (HENHMETAFILE page : pages) DeleteEnhMetaFile(page);
  }
  HDC Open(std::string*) override {
    measuring_ = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    return measuring_;
  }
  PaperSheet Sheet(HDC dc) override { return sheet_ ? *sheet_ : PrintTarget::Sheet(dc); }
  bool BeginDocument(const PaperDocument& paper) override {
    paper_ = paper;
    documentName = DocumentName();
    return true;
  }
  HDC BeginPage() override {
    const RECT frame{0, 0, static_cast<LONG>(std::lround(paper_.widthMm * 100)),
                     static_cast<LONG>(std::lround(paper_.heightMm * 100))};  // hundredths of a millimetre
    page_ = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
    return page_;
  }
  bool EndPage() override {
    pages.push_back(CloseEnhMetaFile(page_));
    page_ = nullptr;
    return true;
  }
  bool EndDocument() override { return true; }
  void Close() override {
    if (measuring_) DeleteEnhMetaFile(CloseEnhMetaFile(measuring_));
    measuring_ = nullptr;
  }
  POINT PaperCorner(HDC) override { return {0, 0}; }

  std::vector<HENHMETAFILE> pages;
  std::wstring documentName;  // as the document was begun

 private:
  std::optional<PaperSheet> sheet_;
  PaperDocument paper_;
  HDC measuring_ = nullptr;
  HDC page_ = nullptr;
};

// Each page of `target` read back: `frame` gets the page's frame (hundredths
// of a millimetre), then `record` every record drawn on it.
template <typename Page>
std::vector<Page> ReadPages(const MetafileTarget& target, ENHMFENUMPROC record,
                            void (*frame)(Page& page, const RECTL& hundredthsMm)) {
  std::vector<Page> pages;
  for (HENHMETAFILE metafile : target.pages) {
    Page page;
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(metafile, sizeof header, &header);
    frame(page, header.rclFrame);
    EnumEnhMetaFile(nullptr, metafile, record, &page, nullptr);
    pages.push_back(std::move(page));
  }
  return pages;
}

}  // namespace rc::test
