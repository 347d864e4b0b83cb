#pragma once

#include "app/kit/yuklenecek_gorsel.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <optional>

namespace tarvix {

// The company's receipt settings (kind "fis") as the form holds them: the numbers as the texts
// of their fields, so what the user typed is sent by the writing rules and a value loaded from
// the server (a negative top margin, say) goes back unchanged when left alone.
struct KasaFisAyari {
    QString baslik;    // "header"
    QString altYazi;   // "footer"
    QString yasalNot;  // "legalNote"
    QString webAdresi; // "websiteUrl"
    QString qrAdresi;  // "qrUrl"
    QString kagitMm = QStringLiteral("80");
    QString ustBoslukMm = QStringLiteral("0");
    QString altBoslukMm = QStringLiteral("0");
    QString logoBoyutu = QStringLiteral("100");
    QString qrBoyutu = QStringLiteral("100");
    // A missing key prints automatically, as the till itself reads it; saving the screen must
    // not switch printing off on every till just because the key was never stored.
    bool otomatikYazdir = true;
    bool kdvGoster = false;
    bool logoGoster = false;
    bool webGoster = false;
    bool qrGoster = false;
    bool anlik = false; // "templateMode" "instant"; else "sale_end"
    QString logo;       // "logoSvg": a data URL or empty

    static KasaFisAyari json(const Json &ayarlar);
    Json toJson() const;

    // The paper strip's width in mm for the preview: the field's whole number, 80 when it does
    // not parse, kept within 48…112.
    int onizlemeKagitMm() const;

    bool operator==(const KasaFisAyari &) const = default;
};

// The receipt logo as a data URL, or none when the image is over kLogoEnFazla bytes.
inline constexpr qsizetype kLogoEnFazla = 48000;
std::optional<QString> ksLogoVeriAdresi(const YuklenecekGorsel &gorsel);

// A field's trimmed text as a whole number, or none (empty, a decimal, letters).
std::optional<int> ksTamSayiMetni(const QString &metin);

} // namespace tarvix
