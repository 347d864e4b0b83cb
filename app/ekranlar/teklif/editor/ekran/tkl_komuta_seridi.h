#pragma once

// The top row of the quote editor: the document's number, revision, lock, type, status (a menu of
// the next statuses for a user who may change it) and customer; whether changes are being saved;
// and the ways on: back to the list, a new revision of a locked quote, the web studio, the
// preview toggle and the send centre. No state of its own: redrawn from the controller.

#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/ekranlar/teklif/tkl_detay.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QHBoxLayout;

namespace tarvix {

class DpxDugme;
class TeklifEditorDenetcisi;
class TklSimgeDugme;

// What the strip offers, worked out from its inputs without a window.
struct TklSeritPlani {
    QString no;
    QString revizyon; // "R2"; empty for revision 0
    bool kilitli = false;
    QString tur;
    QString unvan;
    QString durumEtiketi;
    QRgb durumRenk = 0;
    QList<TeklifDurumSecenegi> durumMenusu; // empty: the badge has no menu
    bool kaydediliyor = false;
    bool geriAcik = true;
    bool yeniRevizyon = false;
    bool studyoAcik = false;
    QString studyoIpucu;
    QString onizlemeEtiketi;
    bool gonder = false;
    QString gonderEtiketi;
    bool gonderVurgulu = false;
    bool gonderAcik = false;
    QString gonderIpucu;

    static TklSeritPlani hesapla(const TeklifDetay &detay, const TeklifIzinleri &izinler, bool kilitli,
                                 int acikYazim, bool kaydedilmemisVar, bool onizlemeAcik, bool ayriliyor);
};

class TklKomutaSeridi : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void()> onizleme{};
        std::function<void(const TeklifDurumSecenegi &)> durum{};
        std::function<void()> yeniRevizyon{};
        std::function<void(const QString &rota)> ayril{};
    };
    TklKomutaSeridi(Eylemler eylemler, QWidget *ust = nullptr);

    void yenile(const TklSeritPlani &plan, qint64 belgeId);
    const TklSeritPlani &plan() const { return plan_; }

private:
    void kimlikKur();

    Eylemler eylemler_;
    TklSeritPlani plan_;
    qint64 belgeId_ = 0;
    bool ilk_ = true;
    QWidget *kimlik_ = nullptr;
    QHBoxLayout *kimlikDizisi_;
    TklSimgeDugme *geri_;
    QWidget *bulut_;
    QWidget *halka_;
    DpxDugme *yeniRevizyon_;
    DpxDugme *studyo_;
    DpxDugme *onizleme_;
    DpxDugme *gonder_;
};

} // namespace tarvix
