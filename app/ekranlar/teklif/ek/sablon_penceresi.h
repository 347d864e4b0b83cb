#pragma once

// The document-template window of the templates screen: name (required, at most 150), description
// (at most 500), document type and, for a new template, the ready-made design it starts from. Its
// body goes to "/teklif-ek/sablon/kaydet" through the opener's save; the window closes with the
// server's message or stays open with the failure. A new template is a create on the
// uncertain-write flow instead (tanim_olusturma.h): while its outcome is open the window shows the
// band and holds the input.

#include "app/ekranlar/teklif/ek/sz_pencere_govdesi.h"
#include "app/ekranlar/teklif/ek/tanim_olusturma.h"

#include <QList>
#include <optional>

namespace tarvix {

class DpxGirdi;

class TklSablonPenceresi : public TanimOlusturmaGovdesi {
    Q_OBJECT
public:
    using Kaydet = std::function<QCoro::Task<QString>(Json govde)>;
    // kart: the template edited, none for a new one; turler: {"kod", "etiket"}; hazirlar: {"kod",
    // "ad", "tur_etiket"}; olusturma: a new one's flow (kaydet then goes unused), none saves
    // through kaydet.
    TklSablonPenceresi(SzSorular &sorular, std::optional<Json> kart, QList<Json> turler, QList<Json> hazirlar,
                       Kaydet kaydet, TanimOlusturma olusturma = {}, QWidget *ust = nullptr);

    static QString baslik(const std::optional<Json> &kart);
    // The first check that fails, empty when none (lengths in UTF-16 code units).
    static QString denetle(const QString &ad, const QString &aciklama);
    // What a save sends.
    Json govde() const;
    DpxGirdi *adGirdisi() const { return ad_; }
    DpxGirdi *aciklamaGirdisi() const { return aciklama_; }
    void turSec(const QString &kod) { tur_ = kod; }
    QCoro::Task<> kaydet() override;
    bool kirli() const override;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    std::optional<Json> kart_;
    Kaydet kaydet_;
    DpxGirdi *ad_;
    DpxGirdi *aciklama_;
    QString tur_;
    QString hazir_;
    Json ilk_;
};

// Opens the window; the server's message once it saved, none when it was closed.
QCoro::Task<std::optional<QString>> tklSablonPenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular,
                                                         std::optional<Json> kart, QList<Json> turler,
                                                         QList<Json> hazirlar,
                                                         TklSablonPenceresi::Kaydet kaydet,
                                                         TanimOlusturma olusturma = {});

} // namespace tarvix
