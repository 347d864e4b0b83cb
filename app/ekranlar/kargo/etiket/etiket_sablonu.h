#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// One optional field a label template shows or hides.
struct SablonAlani {
    QString anahtar;
    QString ad;
    QString aciklama;
    bool varsayilan = true;
    bool operator==(const SablonAlani &) const = default;

    // The eleven fields the renderer knows, in their order ("posta_kodu" and "telefon" hidden).
    static const QList<SablonAlani> &yerlesik();
};

// A ready-made label size.
struct HazirOlcu {
    QString anahtar;
    QString ad;
    int enMm = 100;
    int boyMm = 100;
    bool operator==(const HazirOlcu &) const = default;
};

// The field switches of a template, in the order of the definitions and then of the unknown keys.
using AlanHaritasi = QList<std::pair<QString, bool>>;

// The firm's layout of a shipping label, read leniently (a missing or malformed value takes its
// default and sizes are clamped), immutable.
class EtiketSablonu {
public:
    static constexpr const char *kStandartAd = "Standart Kargo Etiketi";

    // Any field to replace in copyWith.
    struct Degisim {
        std::optional<qint64> id{};
        std::optional<QString> ad{};
        std::optional<int> enMm{}, boyMm{};
        std::optional<QString> logoYol{}, logoUrl{}, logoKonum{};
        std::optional<int> logoBoyMm{}, barkodEn{};
        std::optional<double> yaziPt{};
        std::optional<bool> kalin{}, varsayilan{}, aktif{};
        std::optional<AlanHaritasi> alanlar{};
    };

    EtiketSablonu() : EtiketSablonu(kodVarsayilani()) {}

    static EtiketSablonu json(const Json &harita,
                              const QList<SablonAlani> &alanTanimlari = SablonAlani::yerlesik());
    static EtiketSablonu kodVarsayilani(const QList<SablonAlani> &alanTanimlari = SablonAlani::yerlesik());
    // Halves, clamped to 6..16; 10 for a value that is not finite.
    static double puntoDuzelt(double x);

    EtiketSablonu copyWith(const Degisim &d) const;
    EtiketSablonu yeniKopya(const QString &ad) const;
    EtiketSablonu alanDegistir(const QString &anahtar, bool acik) const;
    // A key the map lacks counts as shown.
    bool acik(const QString &anahtar) const;
    QString etkinLogoUrl(const QString &firmaLogoUrl) const;
    // "100 x 150 mm · kalın · özel logo"
    QString ozet() const;
    // Whether the two draw the same label (id, logo address, default and active flags aside).
    bool ayarlarAyni(const EtiketSablonu &o) const;
    // The changed setting groups, in a fixed order.
    QList<QString> farklar(const EtiketSablonu &o) const;
    bool operator==(const EtiketSablonu &o) const;

    // The map the label renderer reads; it carries no logo address (that travels in the labels).
    Json cizimHaritasi() const;
    // The body of a template save.
    Json kayitGovdesi() const;

    qint64 id() const { return id_; }
    const QString &ad() const { return ad_; }
    int enMm() const { return enMm_; }
    int boyMm() const { return boyMm_; }
    const QString &logoYol() const { return logoYol_; }
    const QString &logoUrl() const { return logoUrl_; }
    const QString &logoKonum() const { return logoKonum_; }
    int logoBoyMm() const { return logoBoyMm_; }
    int barkodEn() const { return barkodEn_; }
    double yaziPt() const { return yaziPt_; }
    bool kalin() const { return kalin_; }
    bool varsayilan() const { return varsayilan_; }
    bool aktif() const { return aktif_; }
    const AlanHaritasi &alanlar() const { return alanlar_; }

private:
    struct Bos {};
    explicit EtiketSablonu(Bos) {}

    qint64 id_ = 0;
    QString ad_;
    int enMm_ = 100, boyMm_ = 100;
    QString logoYol_, logoUrl_, logoKonum_;
    int logoBoyMm_ = 12, barkodEn_ = 78;
    double yaziPt_ = 10;
    bool kalin_ = true, varsayilan_ = false, aktif_ = true;
    AlanHaritasi alanlar_;
};

size_t qHash(const EtiketSablonu &s, size_t tohum = 0);

// The message of a size typed in the editor; none when it is a whole 40..300.
std::optional<QString> olcuHatasi(const QString &metin);
// The failing fields of a template (key → message), the sizes checked as typed.
QList<std::pair<QString, QString>> sablonHatalari(const EtiketSablonu &s, const QString &enMetni,
                                                  const QString &boyMetni);

// The server's template metadata, with the built-in defaults for what it leaves out.
struct SablonMeta {
    QList<SablonAlani> alanlar = SablonAlani::yerlesik();
    QList<std::pair<QString, QString>> logoKonumlari = yerlesikKonumlar();
    QList<HazirOlcu> hazirOlculer = yerlesikOlculer();
    qint64 azamiBayt = 2097152;
    QList<QString> turler = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("webp"),
                             QStringLiteral("svg")};
    Json varsayilan = Json::object();

    static SablonMeta json(const Json &deger);
    QList<QString> logoUzantilari() const;

    static QList<std::pair<QString, QString>> yerlesikKonumlar();
    static QList<HazirOlcu> yerlesikOlculer();
};

// A logo file's problem before it is uploaded; none when it may go.
std::optional<QString> logoDosyaHatasi(const QString &dosyaAdi, qint64 boyut, const SablonMeta &meta);

// The template list's answer.
class SablonListesi {
public:
    SablonListesi() = default;
    static SablonListesi json(const Json &harita);
    SablonListesi copyWith(QList<EtiketSablonu> sablonlar) const;

    const QList<EtiketSablonu> &sablonlar() const { return sablonlar_; }
    const SablonMeta &meta() const { return meta_; }
    const QString &firmaLogoUrl() const { return firmaLogoUrl_; }
    const QString &firmaAdi() const { return firmaAdi_; }
    qint64 varsayilanId() const { return varsayilanId_; }
    bool kayitli() const { return kayitli_; }
    const EtiketSablonu &standart() const { return standart_; }

    // Never the standard one; callers fall back to it.
    std::optional<EtiketSablonu> varsayilanSablon() const;
    std::optional<EtiketSablonu> bul(qint64 id) const;
    // The default first when it is active, then every other active one.
    QList<EtiketSablonu> aktifler() const;

private:
    QList<EtiketSablonu> sablonlar_;
    SablonMeta meta_;
    QString firmaLogoUrl_, firmaAdi_;
    qint64 varsayilanId_ = 0;
    bool kayitli_ = false;
    EtiketSablonu standart_;
};

} // namespace tarvix
