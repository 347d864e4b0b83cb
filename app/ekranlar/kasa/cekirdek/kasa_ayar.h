#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QMap>
#include <QString>

#include <optional>

namespace tarvix {

// How receipts reach the printer: raw ESC/POS bytes, or a picture through the printer's driver.
enum class KasaBaskiKipi { escpos, surucu };

// "escpos" gives escpos, anything else surucu.
KasaBaskiKipi kasaBaskiKipiOku(const QString &metin);
QString kasaBaskiKipiMetni(KasaBaskiKipi kip);

// This computer's till settings (the file "ayar"). Reading never fails: every value falls back
// to its default on its own, and numbers out of range are held within it.
class KasaAyar {
public:
    struct Degisiklik {
        std::optional<QString> yazici;
        std::optional<KasaBaskiKipi> kip;
        std::optional<int> kagitMm;
        std::optional<bool> kes;
        std::optional<bool> otomatikYazdir;
        std::optional<int> bostaKilitDk;
        std::optional<bool> ses;
        std::optional<bool> koyuTema;
        std::optional<QMap<qint64, qint64>> kasalar;
    };

    KasaAyar() = default;
    static KasaAyar json(const Json &deger);
    Json toJson() const;

    // A copy with the given fields replaced; the printer name trimmed, the paper width snapped
    // to 58 or 80 and the lock minutes held within 0..120. The code page has no parameter.
    KasaAyar copyWith(const Degisiklik &d) const;
    // A copy whose map holds the till for that company.
    KasaAyar kasaSec(qint64 firma, qint64 kasa) const;
    // The till chosen for the company on this computer; 0 when none.
    qint64 kasaId(qint64 firma) const { return kasalar_.value(firma, 0); }

    const QString &yazici() const { return yazici_; }
    KasaBaskiKipi kip() const { return kip_; }
    int kagitMm() const { return kagitMm_; }
    bool kes() const { return kes_; }
    bool otomatikYazdir() const { return otomatikYazdir_; }
    int kodSayfasi() const { return kodSayfasi_; }
    int bostaKilitDk() const { return bostaKilitDk_; }
    bool ses() const { return ses_; }
    bool koyuTema() const { return koyuTema_; }
    const QMap<qint64, qint64> &kasalar() const { return kasalar_; }

    bool operator==(const KasaAyar &) const = default;

private:
    QString yazici_;
    KasaBaskiKipi kip_ = KasaBaskiKipi::surucu;
    int kagitMm_ = 80;
    bool kes_ = false;
    bool otomatikYazdir_ = true;
    int kodSayfasi_ = 13;
    int bostaKilitDk_ = 5;
    bool ses_ = true;
    bool koyuTema_ = false;
    QMap<qint64, qint64> kasalar_;
};

// Every field but the till map.
size_t qHash(const KasaAyar &ayar, size_t tohum = 0) noexcept;

} // namespace tarvix
