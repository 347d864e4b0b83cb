#pragma once

// The contract list ("/teklif/sozlesmeler"): the contracts with their status, lock and row
// actions (editor, studio, PDF, sending), a new contract in its window, and an accepted quote
// converted into a contract. Both creates go on the uncertain-write flow (SzYazmalar): a second
// press after a lost answer sends the same request id, so one contract is made.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DpxListeKarti;
class DpxTablo;
class Kapsayici;
class SzAkis;
class SzCerceve;
class YeniSozlesmePenceresi;
template <class T> class DpxSecici;

class SozlesmelerEkrani : public QWidget {
    Q_OBJECT
public:
    explicit SozlesmelerEkrani(Kapsayici &oturum, QWidget *ust = nullptr);

    SzAkis *akis() const { return akis_; }
    SzCerceve *cerceve() const { return cerceve_; }
    DpxListeKarti *listeKarti() const;
    DpxTablo *tablo() const;
    QWidget *donusturKarti() const { return donustur_; }
    const std::optional<qint64> &secilenTeklif() const { return secilen_; }
    void teklifSec(qint64 id);

    QCoro::Task<> yeni();
    QCoro::Task<> donustur();

    // How the new-contract window opens (tests answer it themselves): the value it closed with.
    using PencereAcici =
        std::function<QCoro::Task<std::optional<QVariant>>(QWidget *baglam, YeniSozlesmePenceresi *pencere)>;
    void pencereAciciAyarla(PencereAcici acici) { acici_ = std::move(acici); }

    // The PDF of a row; the contract's number and revision name the file.
    static QString pdfAdi(const Json &satir);

private:
    QWidget *icerikKur();
    void ciz();
    void basligiKur();
    void donusturKartiniKur();
    void satirlariKur();
    void pdfAc(Json satir);
    // The conversions an earlier run (or this one) left open, against the quotes the list just
    // read: a quote no longer offered was converted (settled, with a notice); one still offered
    // is chosen on the card, with the open conversion's band.
    QCoro::Task<> acikDonusumleriOku();
    QCoro::Task<> acikSorgula();
    QCoro::Task<> acikKaydedildi();

    Kapsayici &oturum_;
    SzAkis *akis_;
    SzCerceve *cerceve_;
    QPointer<QWidget> icerik_;
    QPointer<QWidget> donustur_;
    QPointer<DpxListeKarti> liste_;
    std::optional<qint64> secilen_;
    // The chosen quote's label as the list last offered it.
    QString secilenEtiketi_;
    int cizilenSurum_ = -1;
    QString baslikIzi_;
    QString kartIzi_;
    PencereAcici acici_;
    // The quote whose conversion is open, and what its band says beyond the first line.
    std::optional<qint64> acikDonusum_;
    QString acikMetni_;
    // The list's data those were last looked for in, and a look on its way.
    int bakilanVeri_ = -1;
    bool acikBakiliyor_ = false;
};

} // namespace tarvix
