#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvix {

// The label data of one parcel, as the server and the label screens hand it over. A view: it
// keeps a reference to the caller's map, which must outlive it and stay unchanged while a label
// is drawn. Every text is read leniently: a missing key is an empty text.
class EtiketVerisi {
public:
    static EtiketVerisi oku(const Json &harita) { return EtiketVerisi(harita); }
    // A temporary map would be gone before the view is read.
    static EtiketVerisi oku(Json &&) = delete;

    QString metin(std::string_view anahtar) const;

    QString takipNo() const { return metin("takip_no"); }
    QString siparisNo() const { return metin("siparis_no"); }
    QString kargoFirma() const { return metin("kargo_firma"); }
    QString sube() const { return metin("sube"); }
    QString adSoyad() const { return metin("ad_soyad"); }
    QString adres() const { return metin("adres"); }
    QString mahalle() const { return metin("mahalle"); }
    QString ilceIl() const { return metin("ilce_il"); }
    QString postaKodu() const { return metin("posta_kodu"); }
    QString telefon() const { return metin("telefon"); }
    QString lokasyonKodu() const { return metin("lokasyon_kodu"); }
    QString pazaryeriAdi() const { return metin("pazaryeri_adi"); }
    QString firmaAdi() const { return metin("firma_adi").trimmed(); }
    QString logoUrl() const { return metin("logo_url").trimmed(); }
    bool hediyePaketi() const;

    // An official carrier image is named: any text that is not one of the false words, even
    // one that does not decode.
    bool resmiVar() const;
    // An official image, or a tracking number that is more than blanks.
    bool basilabilir() const;
    // The official image's bytes: Base64 (standard or URL-safe, padding optional, whitespace
    // and percent-escapes allowed) or a data URL; none when it does not decode or is empty.
    std::optional<QByteArray> resmiPng() const;

private:
    explicit EtiketVerisi(const Json &harita) : harita_(&harita) {}
    const Json &deger(std::string_view anahtar) const;

    const Json *harita_;
};

} // namespace tarvix
