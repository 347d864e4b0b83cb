#pragma once

// The clause library ("/teklif/madde-kutuphanesi?q=&kategori="): ready texts that users copy into
// contracts, searched and filtered by category, as a grid of cards (two a row from 1100 px); users
// with the edit right create, edit and archive them. Only the cards that come into view are made:
// a library of thousands scrolls without a widget per clause.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class DpxGirdi;
class Kapsayici;
class SzAkis;
class SzCerceve;
template <class T> class DpxSecici;

class MaddeKutuphanesiEkrani : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIkiliGenislik = 1100;
    // Cards made at a time as the view nears the end (even: the rows of two run on across batches).
    static constexpr int kParti = 12;

    MaddeKutuphanesiEkrani(Kapsayici &oturum, QString arama, QString kategori, QWidget *ust = nullptr);

    SzAkis *akis() const { return akis_; }
    SzCerceve *cerceve() const { return cerceve_; }
    DpxGirdi *aramaGirdisi() const { return ara_; }
    DpxSecici<QString> *kategoriSecici() const { return kategoriSecici_; }
    const QString &kategori() const { return kategori_; }
    void kategoriSec(const QString &kategori);
    // The query of the next load.
    QList<std::pair<QString, QString>> sorgu() const;
    int kurulanKart() const { return int(kartlar_.size()); }
    int sutunSayisi() const { return sutun_; }
    QWidget *kart(int sira) const { return kartlar_.value(sira); }
    // Makes the next cards when the view has come near the end of those made.
    void kartlariDoldur();

    QCoro::Task<> yeni();
    QCoro::Task<> duzenle(Json kayit);
    QCoro::Task<> arsivle(Json kayit);

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    QWidget *icerikKur();
    void ciz();
    void basligiKur();
    void filtreyiKur();
    void izgarayiKur();
    void yerlestir();
    void partiyiYerlestir(QWidget *parti);
    QWidget *kartKur(const Json &kayit, bool duzenlenir);
    QCoro::Task<> pencere(std::optional<Json> kayit);

    Kapsayici &oturum_;
    SzAkis *akis_;
    SzCerceve *cerceve_;
    QString ilkArama_;
    QString kategori_;
    QPointer<QWidget> icerik_;
    DpxGirdi *ara_ = nullptr;
    DpxSecici<QString> *kategoriSecici_ = nullptr;
    QWidget *izgaraYeri_ = nullptr;
    QVBoxLayout *izgara_ = nullptr; // the batches of cards, each a grid
    QList<QWidget *> partiler_;
    QWidget *bos_ = nullptr;
    std::shared_ptr<QList<Json>> maddeler_;
    QList<QWidget *> kartlar_;
    QList<QPointer<QWidget>> dugmeler_;
    int sutun_ = 1;
    int cizilenSurum_ = -1;
    QString baslikIzi_;
    bool mesgulGosterilen_ = false;
};

} // namespace tarvix
