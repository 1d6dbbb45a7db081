#pragma once

class QPainter;

namespace zentro::report {

struct Page;

// The one paint routine of a laid-out page: the preview, the printer and the PDF writer
// all call it. The painter's device is taken to be `pixelsPerMm` pixels to the millimetre
// from its origin, which is the page's top-left corner.
void paintPage(QPainter& painter, const Page& page, double pixelsPerMm);

}  // namespace zentro::report
