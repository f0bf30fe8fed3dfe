#pragma once

// Programs on disk for the document tests: a scratch project directory, a scratch configuration
// directory that receives the error log, and a test entity with a text.

#include <string>
#include <vector>

#include "fixtures/TempDir.h"
#include "tavix/core/RepositorySerialization.h"

namespace tavix {
namespace test {

// An entity with a text of the user's (a comment) and a number.
class NoteEntity : public tavix::core::Entity {
 public:
  NoteEntity() = default;
  NoteEntity(const std::string& text, int number) : m_text(text), m_number(number) {}

  std::string m_text;
  int m_number = 0;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& boost::serialization::make_nvp("Entity",
                                       boost::serialization::base_object<tavix::core::Entity>(*this));
    ar& boost::serialization::make_nvp("m_text", m_text);
    ar& boost::serialization::make_nvp("m_number", m_number);
  }
};

// A project directory and a configuration directory, both removed at the end.
class DocumentFiles {
 public:
  DocumentFiles();
  ~DocumentFiles();

  // dir/name.design and dir/name.output
  std::string Design(const std::string& name) const { return m_project / (name + ".design"); }
  std::string Output(const std::string& name) const { return m_project / (name + ".output"); }
  // The lines of the error log (without their CR LF).
  std::vector<std::string> LogLines() const;
  // The names in the project directory.
  std::vector<std::string> ProjectFiles() const;

  TempDir m_project;
  TempDir m_config;
};

bool Exists(const std::string& path);

}  // namespace test
}  // namespace tavix

BOOST_CLASS_EXPORT_KEY2(tavix::test::NoteEntity, "tavix::test::NoteEntity")
