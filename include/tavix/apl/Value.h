#pragma once

// Value records through which part-information records name entries of the input-name file.

#include <string>

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>

namespace tavix {
namespace apl {

// One entry of the input-name file: section, key and display text.
struct IniValue {
  std::string m_section;
  std::string m_key;
  std::string m_value;

  std::string GetValue() const { return m_value; }
  bool operator!=(const IniValue& other) const {
    return m_section != other.m_section || m_key != other.m_key || m_value != other.m_value;
  }

  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_NVP(m_section);
    ar& BOOST_SERIALIZATION_NVP(m_key);
    ar& BOOST_SERIALIZATION_NVP(m_value);
  }
};

// A literal number or a user-memory reference.
struct IUMValue {
  bool m_is_um = false;
  std::string m_input;
  IniValue m_um;

  IUMValue() = default;
  explicit IUMValue(const std::string& input) : m_input(input) {}
  explicit IUMValue(const IniValue& um) : m_is_um(true), m_um(um) {}

  std::string GetValue() const { return m_is_um ? m_um.GetValue() : m_input; }
  bool operator!=(const IUMValue& other) const {
    return m_is_um != other.m_is_um || m_input != other.m_input || m_um != other.m_um;
  }

  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_NVP(m_is_um);
    ar& BOOST_SERIALIZATION_NVP(m_input);
    ar& BOOST_SERIALIZATION_NVP(m_um);
  }
};

// A literal text or a string-memory reference.
struct IMMValue {
  bool m_is_mm = false;
  std::string m_input;
  IniValue m_mm;

  IMMValue() = default;
  explicit IMMValue(const std::string& input) : m_input(input) {}
  explicit IMMValue(const IniValue& mm) : m_is_mm(true), m_mm(mm) {}

  std::string GetValue() const { return m_is_mm ? m_mm.GetValue() : m_input; }
  bool operator!=(const IMMValue& other) const {
    return m_is_mm != other.m_is_mm || m_input != other.m_input || m_mm != other.m_mm;
  }

  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_NVP(m_is_mm);
    ar& BOOST_SERIALIZATION_NVP(m_input);
    ar& BOOST_SERIALIZATION_NVP(m_mm);
  }
};

}  // namespace apl
}  // namespace tavix
