#pragma once

// A program directory "prj/" in a scratch directory with its own configuration (and error log), and
// helpers for task-image index entries.

#include <sys/stat.h>

#include <string>
#include <vector>

#include "fixtures/ConfigFixture.h"
#include "fixtures/TempDir.h"
#include "tavix/apl/TaskImageInfo.h"
#include "tavix/apl/TiiManager.h"
#include "tavix/base/FileInfo.h"

namespace tavix {
namespace test {

// An entry of those images, each showing part 1 at (10, 20)-(110, 70).
inline tavix::apl::TaskImageInfo Entry(const std::string& design, const std::vector<std::string>& images) {
  tavix::apl::TaskImageInfo info;
  info.m_design_filename = design;
  for (const std::string& name : images) {
    tavix::apl::TaskImageInfo::ImageData image;
    image.m_image_name = name;
    tavix::apl::TaskImageInfo::PartData part;
    part.m_step_id = 1;
    part.m_box = tavix::base::Box2<int>(tavix::base::Point2<int>(10, 20), tavix::base::Point2<int>(110, 70));
    image.m_part_datas.push_back(part);
    info.m_image_datas.push_back(image);
  }
  return info;
}

class TiiFixture : public ConfigFixture {
 protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    m_dir = m_tmp / "prj";
    ASSERT_EQ(0, ::mkdir(m_dir.c_str(), 0700));
  }

  // The program directory with its trailing separator.
  std::string Dir() const { return m_dir + "/"; }
  std::string Index() const { return Dir() + tavix::apl::TiiManager::kFileName; }
  static void Touch(const std::string& path, const std::string& content = "") { WriteFile(path, content); }
  static bool Exists(const std::string& path) { return tavix::base::FileExists(path.c_str()); }

  // Saves an index of these entries into dir (the program directory by default); entries whose design
  // file is missing are dropped by the save.
  void WriteIndex(const std::vector<tavix::apl::TaskImageInfo>& entries) { WriteIndex(Dir(), entries); }
  static void WriteIndex(const std::string& dir, const std::vector<tavix::apl::TaskImageInfo>& entries) {
    tavix::apl::TiiManager tiim(dir + tavix::apl::TiiManager::kFileName);
    for (const tavix::apl::TaskImageInfo& entry : entries)
      tiim.Insert(entry);
    ASSERT_TRUE(tiim.Save());
  }

  std::string m_dir;
};

}  // namespace test
}  // namespace tavix
