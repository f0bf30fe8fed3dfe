#include "gui/GeneratePartInfo.h"

#include <cstring>

#include "gui/FrontEndHelpers.h"
#include "tavix/apl/ad/AdInfos.h"
#include "tavix/apl/axis/AxisInfos.h"
#include "tavix/apl/counter/CounterInfos.h"
#include "tavix/apl/da/DaInfos.h"
#include "tavix/apl/io/IoInfos.h"
#include "tavix/apl/operation/OperationInfos.h"
#include "tavix/apl/other/OtherInfos.h"
#include "tavix/apl/sci/SciInfos.h"
#include "tavix/apl/string/StringInfos.h"

namespace gui {

namespace {

using tavix::apl::PartInfo;

typedef boost::shared_ptr<PartInfo> (*Factory)();

template <class T>
boost::shared_ptr<PartInfo> Make() {
  return boost::make_shared<T>();
}

struct ClassFactory {
  const char* class_name;  // the export key
  Factory make;
};

// One factory for each class that the generator makes, in part-type order.
#define TAVIX_GENERATED_CLASSES(X)    \
  X(io::BitOutputInfo)                \
  X(io::PortOutputInfo)               \
  X(io::BrinkOutputInfo)              \
  X(io::InputportGetInfo)             \
  X(io::OutputportGetInfo)            \
  X(io::InputBitInfo)                 \
  X(io::OutputBitInfo)                \
  X(io::BrinkStatusInfo)              \
  X(axis::JogDriveInfo)               \
  X(axis::InchDriveInfo)              \
  X(axis::ABSDriveInfo)               \
  X(axis::ORGDriveInfo)               \
  X(axis::AbortInfo)                  \
  X(axis::SpeedOverrideInfo)          \
  X(axis::PositionOverrideInfo)       \
  X(axis::CurrentValueWriteInfo)      \
  X(axis::ALMClearOutputInfo)         \
  X(axis::ServoOnOutputInfo)          \
  X(axis::BreakReleaseOutputInfo)     \
  X(axis::DeviationClearOutputInfo)   \
  X(axis::AxisPositionGetInfo)        \
  X(axis::AxisBehaviorStateInfo)      \
  X(axis::AxisPositionInfo)           \
  X(axis::ALMInfo)                    \
  X(axis::ELPlusInfo)                 \
  X(axis::ELMinusInfo)                \
  X(axis::ORGInfo)                    \
  X(axis::INPInfo)                    \
  X(axis::ALMClearInfo)               \
  X(axis::ServoOnInfo)                \
  X(axis::BreakReleaseInfo)           \
  X(axis::DeviationClearInfo)         \
  X(axis::ORGIngInfo)                 \
  X(ad::PresetInfo)                   \
  X(ad::ADValueGetInfo)               \
  X(ad::ADValueInfo)                  \
  X(da::SpecifiedOutputInfo)          \
  X(da::SlopeOutputInfo)              \
  X(da::SlopeStopInfo)                \
  X(da::DAValueGetInfo)               \
  X(da::DAValueInfo)                  \
  X(counter::ValueWriteInfo)          \
  X(counter::CounterValueGetInfo)     \
  X(counter::CounterValueInfo)        \
  X(operation::PlusInfo)              \
  X(operation::MinusInfo)             \
  X(operation::TimesInfo)             \
  X(operation::DivisionInfo)          \
  X(operation::MODInfo)               \
  X(operation::ABSInfo)               \
  X(operation::SQRTInfo)              \
  X(operation::SinInfo)               \
  X(operation::CosInfo)               \
  X(operation::TanInfo)               \
  X(operation::AsinInfo)              \
  X(operation::AcosInfo)              \
  X(operation::AtanInfo)              \
  X(operation::ANDInfo)               \
  X(operation::ORInfo)                \
  X(operation::NOTInfo)               \
  X(operation::XORInfo)               \
  X(operation::RshiftInfo)            \
  X(operation::LshiftInfo)            \
  X(operation::AssignInfo)            \
  X(operation::UMInfo)                \
  X(operation::CalcExpInfo)           \
  X(other::TimerOperationInfo)        \
  X(other::UMCopyInfo)                \
  X(other::TPDataWriteInfo)           \
  X(other::TPDataGetInfo)             \
  X(other::FlowOperationInfo)         \
  X(other::SubroutineInfo)            \
  X(other::EmergencyStopStateGetInfo) \
  X(other::ClearEmergencyInfo)        \
  X(other::TimerInfo)                 \
  X(other::FlowStateInfo)             \
  X(other::TPDataStateInfo)           \
  X(other::EmergencyStopStateInfo)    \
  X(other::ClearEmergencyEnableInfo)  \
  X(other::StartInfo)                 \
  X(other::EndInfo)                   \
  X(other::TimerDwellInfo)            \
  X(other::GetTimerValueInfo)         \
  X(other::TPDataCWriteInfo)          \
  X(other::TPDataCGetInfo)            \
  X(sci::SendInfo)                    \
  X(sci::GetDataInfo)                 \
  X(sci::DataClearInfo)               \
  X(sci::GetDataLenInfo)              \
  X(sci::GetErrorInfo)                \
  X(sci::CheckDataLenInfo)            \
  X(sci::CheckErrorInfo)              \
  X(sci::SendCompInfo)                \
  X(string::AppendInfo)               \
  X(string::CutInfo)                  \
  X(string::AtoIInfo)                 \
  X(string::ItoAInfo)                 \
  X(string::GetStringLengthInfo)      \
  X(string::FindStringInfo)           \
  X(string::CopyInfo)                 \
  X(string::SetInfo)                  \
  X(string::CheckStringInfo)          \
  X(sci::ErrorClearInfo)              \
  X(other::ReadCPUMemoryInfo)         \
  X(other::WriteCPUMemoryInfo)

#define X(T) {"tavix::apl::" #T, &Make<tavix::apl::T>},
const ClassFactory kFactories[] = {TAVIX_GENERATED_CLASSES(X)};
#undef X

Factory FindFactory(const char* class_name) {
  for (const ClassFactory& factory : kFactories)
    if (std::strcmp(factory.class_name, class_name) == 0)
      return factory.make;
  return nullptr;
}

}  // namespace

boost::shared_ptr<PartInfo> GeneratePartInfo(tavix::apl::PartType::Value type) {
  const tavix::apl::PartTypeRow* row = tavix::apl::FindPartType(type);
  if (!row || !row->generated || !row->class_name)
    return boost::shared_ptr<PartInfo>();
  const Factory make = FindFactory(row->class_name);
  if (!make)
    return boost::shared_ptr<PartInfo>();
  boost::shared_ptr<PartInfo> info = make();
  info->m_ctype = static_cast<tavix::apl::CategoryType::Value>(row->category);
  info->m_itype = static_cast<tavix::apl::ImageType::Value>(row->image);
  info->m_tag = LoadStringA(row->display_key);
  info->m_ptype = type;
  info->m_comment = info->m_tag;
  return info;
}

}  // namespace gui
