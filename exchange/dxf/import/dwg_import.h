// The import command worker: DWG_ERROR and the import settings read afresh,
// the mapping tables read, the drawing read whole and then walked into the
// model. DWG has no library on this platform: an import of that kind is
// refused. A drawing that cannot be read leaves the model as it was.
#pragma once

#include <string>

#include "exchange/dxf/kit/kit_database.h"

extern "C" {
// kind 0 DWG, 1 DXF; keep nonzero adds to the model. 0 done, -1 failed.
int dwg_import_settings(const char *file_name, int kind, int keep);
// 1 done, 0 the drawing could not be read (reported).
int dwg_import_run(const char *file_name, int kind, int keep);
}

// The steps of the walk.
void dwg_version_report(const std::string &version);
// The whole part of the last dimension style's DIMSCALE; the scale kept
// when the table has no record.
void dwg_dimstyle_scan(const kit::Database &db);
int import_dimension_scale();
// The whole part of a dimension's DIMSCALE, kept for the texts after it.
void import_dimension_scale_set(int scale);
void dwg_model_space_walk(const kit::Database &db);
// One entity by the rule of both walks: invisible entities and those on
// frozen layers left out, the colour by layer or block resolved, the pen
// set, the conversion of its kind run (a failure leaves out this entity).
void dwg_entity_convert(const kit::Database &db, const kit::Entity &e);
// An attribute of the reference whose submodel item has the id: converted
// as an entity and, while the reference stays a submodel (id above 0),
// joined to it.
void dwg_attribute_convert(const kit::Database &db, const kit::Entity &a, int reference_id);
