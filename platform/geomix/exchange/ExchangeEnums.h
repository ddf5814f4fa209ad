#pragma once
// The kernel's enumerations that an exchange converter reads from its options.
#include <cstdint>

// Which kinds of data a converter reads (even values) or writes (odd values).
enum MbeIOPermiss : std::int32_t {
    iop_rSolid = 0,
    iop_wSolid,
    iop_rSurface,
    iop_wSurface,
    iop_rCurve,
    iop_wCurve,
    iop_rDrafts,
    iop_wDrafts,
    iop_rInvisible,
    iop_wInvisible,
    iop_rPoint,
    iop_wPoint,
    iop_rDocInfo,
    iop_wDocInfo,
    iop_rTextDescription,
    iop_wTextDescription,
    iop_rDimensions,
    iop_wDimensions,
    iop_rAttributes,
    iop_wAttributes,
    iop_rBRep,
    iop_wBRep,
    iop_rPolygonal,
    iop_wPolygonal,
    iop_rLOD0,
    iop_wLOD0,
    iop_rAssociated,
    iop_wAssociated,
    iop_rDensity,
    iop_wDensity,
    iop_rValidationProperties,
    iop_wValidationProperties,
    iop_rStyle,
    iop_wStyle,
    iop_rCS,
    iop_wCS,
    iop_rBounds,
    iop_wBounds,
    iop_END
};

// Header strings of a written file.
enum MbeConverterStrings : std::int32_t {
    cs_Begin = 0,
    cs_STEPAuthor = 1,
    cs_STEPOrganization = 2,
    cs_STEPComment = 3,
    cs_CAD_NAME = 4,
    cs_STEPPreprocessorVersion = 5,
    cs_STEPAuthorization = 6,
    cs_End = 7
};

// How annotation texts are exchanged.
enum eTextForm : std::int32_t { tf_TextOnly = 0, tf_GeometryOnly = 1 };

// The kind of a message a converter reports.
enum eMsgType : std::int32_t {
    mt_Stop = 0,
    mt_Message = 1,
    mt_Info = 2,
    mt_Warning = 3,
    mt_Error = 4
};

// The detail code of a reported message; values 0-4 are kept for the log's own title and heads.
enum eMsgDetail : std::int32_t {
    md_LogTitle = 0,
    md_StopFileOpenError = 5,
    md_WarningLoopNotClosed = 56,
    md_PluginGeneralProblem = 113,
    md_PluginImportPartialSuccess = 116
};

// How imported visual properties of faces and bodies are resolved against each other.
enum class MbeVisualPropertiesResolutionStrategy : std::int32_t {
    bodyFirst = 0,
    faceFirst = 1,
    merge = 2
};
