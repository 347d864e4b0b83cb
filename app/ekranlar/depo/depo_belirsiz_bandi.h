#pragma once

#include "app/ekranlar/ortak/belirsiz_bant.h"

#include <functional>

namespace tarvix {

// The band of a warehouse write whose outcome is open: "Sonuç belirsiz", the text that names
// where to check, and the only two ways on: the user found it stored, or the same write again
// under the same id (its busy mark while a question or resend runs). The modules' band with the
// warehouse's texts.
class DepoBelirsizBandi : public BelirsizBant {
    Q_OBJECT
public:
    // yenidenEtiketi: the second way's label where the full one does not fit (the barcode
    // station's narrow column).
    DepoBelirsizBandi(std::function<void()> kaydedilmis, std::function<void()> yenidenGonder,
                      QWidget *ust = nullptr, QString yenidenEtiketi = {});

    DpxDugme *kaydedilmisDugmesi() const { return dugmeler().value(0); }
    DpxDugme *yenidenGonderDugmesi() const { return dugmeler().value(1); }
};

} // namespace tarvix
