#pragma once

// "/teklif/sablonlar": the company's document templates and the ready-made designs it has not
// added, as cards. With the edit right a design is added to the company (a create on the quote
// module's uncertain-write flow, so a lost answer pressed again adds it once), a template copied,
// archived and restored, made the default of its type, its information edited and opened in the web
// panel's studio; anyone previews a card as a PDF.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QRgb>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class Kapsayici;
class SzAkis;
class SzCerceve;

class TeklifSablonEkrani final : public QWidget {
    Q_OBJECT
public:
    explicit TeklifSablonEkrani(Kapsayici &oturum, QWidget *ust = nullptr);

    SzAkis *akis() const { return akis_; }
    SzCerceve *cerceve() const { return cerceve_; }
    // The card's key: its code for a ready-made design (id below 1), else its id.
    static QString anahtar(const Json &kart);
    static QRgb turRengi(const QString &belgeTuru);
    static bool hazirMi(const Json &kart);
    bool duzenlenebilir() const;

    QCoro::Task<> firmayaEkle(Json kart, bool studyo);
    QCoro::Task<> kopyala(Json kart);
    QCoro::Task<> varsayilanYap(Json kart);
    QCoro::Task<> durumDegistir(Json kart, bool aktif);
    QCoro::Task<> pencere(std::optional<Json> kart);
    QCoro::Task<> onizle(Json kart);
    void studyoAc(qint64 id);

private:
    void ciz();
    void basligiKur();
    void kartlariKur();
    QWidget *kartKur(const Json &kart, bool duzenler);

    Kapsayici &oturum_;
    SzAkis *akis_;
    SzCerceve *cerceve_;
    QWidget *icerik_ = nullptr;
    QWidget *kartlar_ = nullptr;
    int cizilen_ = -1;
    int baslikIzi_ = -1;
};

} // namespace tarvix
