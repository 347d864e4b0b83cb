#pragma once

// One scan of the day's history and its stored form, and the sequence guard that tells whether an
// answer is still the newest scan's.

#include "app/ekranlar/siparis_kontrol/sk_kayitlar.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvix {

struct SkGecmisKaydi {
    int no = 0;
    QString barkod{};
    QDateTime zaman{};
    std::optional<SkSonuc> sonuc{}; // none while the answer is pending
    bool tekrar = false;            // an earlier scan of the same order exists
    bool rafaDondu = false;         // marked back on the shelf from this computer

    bool bekliyor() const { return !sonuc; }
    Json toJson() const;
    // None when "barkod" is empty or "zaman" is no date-time. A pending or failed entry comes back
    // as an error result, a found order is judged again.
    static std::optional<SkGecmisKaydi> json(const Json &m);
};

struct SkSiraBekcisi {
    int son = 0;
    int yeni() { return ++son; }
    bool guncel(int no) const { return no == son; }
};

} // namespace tarvix
