#pragma once

// This computer's choice of ZPL label printer, kept in the program's private data folder.

#include <QString>

#include <memory>

namespace tarvix {

class Kapsayici;

struct PzmZplAyari {
    QString yazici{};        // trimmed; empty: none chosen
    bool dogrulandi = false; // a test label printed correctly on yazici
    bool reddedildi = false; // this computer has no ZPL printer: labels take the image path

    bool hazir() const { return !yazici.isEmpty() && dogrulandi && !reddedildi; }
    bool operator==(const PzmZplAyari &) const = default;
};

// Reading and writing never fail: a missing or unreadable setting is the empty one, and a failed
// write leaves the caller with the setting it holds.
class PzmZplAyarDeposu {
public:
    virtual ~PzmZplAyarDeposu() = default;
    virtual PzmZplAyari oku() const = 0;
    virtual void yaz(const PzmZplAyari &ayar) = 0;

    // The process's store: the file.
    static std::unique_ptr<PzmZplAyarDeposu> olustur(Kapsayici &);
};

// "pazaryeri_zpl.json" in the program's data folder, written whole and private.
class PzmZplDosyaDeposu final : public PzmZplAyarDeposu {
public:
    // Empty: the file in uygulamaVeriKlasoru().
    explicit PzmZplDosyaDeposu(QString yol = {});
    const QString &yol() const { return yol_; }
    PzmZplAyari oku() const override;
    void yaz(const PzmZplAyari &ayar) override;

private:
    QString yol_;
};

PzmZplAyarDeposu &pzmZplAyarDeposuProvider(Kapsayici &kapsayici);

} // namespace tarvix
