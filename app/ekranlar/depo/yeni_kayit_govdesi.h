#pragma once

#include "app/ekranlar/depo/islem_kimligi.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;

namespace tarvix {

class DpxFormDurumu;
class Kapsayici;

// What the bodies of the warehouse's "new …" dialogs (a count, a transfer) share: a date box, the
// links to their frame, and one write that opens the record under an id kept while the input stays
// the same, so pressing the button again after an answer that never came brings back the first
// record rather than a second one.
class YeniKayitGovdesi : public QWidget {
public:
    // What it asks of its frame; tests fill them.
    struct Sorular {
        std::function<void(const QString &baslik, const QString &detay)> hata;
        std::function<void(qint64 id)> bitti;
        std::function<QCoro::Task<std::optional<QDate>>(QDate secili)> tarih;
    };
    using Yazici = std::function<QCoro::Task<qint64>(Kapsayici &oturum, QString kimlik)>;

    void sorularAyarla(Sorular sorular) { sorular_ = std::move(sorular); }
    // The window's editor state, which the write keeps busy; until then (a body alone) one of its
    // own.
    void durumAyarla(DpxFormDurumu &durum);
    QDate tarih() const { return tarih_; }
    // What the user entered that identifies the record (the date among it): the key of its id,
    // and against the one the window opened with, whether there is input to lose.
    virtual QString girdi() const = 0;
    QLabel *tarihMetni() const { return tarihMetni_; }
    void tarihAyarla(const QDate &gun);
    QCoro::Task<> tarihSec();

protected:
    // tarihBasligi titles the date picker.
    YeniKayitGovdesi(Kapsayici &oturum, Sorular sorular, QString tarihBasligi, QWidget *ust);
    // The clickable date box, named for tests and the screen's style.
    QWidget *tarihKutusu(const QString &ad);
    bool mesgul() const;
    void hataGoster(const QString &baslik, const QString &detay) const;
    // Sends yaz under the id for girdi (the input that identifies this record) and tells the
    // frame: busy while it runs, then the error or the new record's id.
    QCoro::Task<> yaz(QString girdi, Yazici yaz);

private:
    Kapsayici &oturum_;
    Sorular sorular_;
    QString tarihBasligi_;
    QDate tarih_;
    QLabel *tarihMetni_ = nullptr;
    QPointer<DpxFormDurumu> durum_;
    DepoIslemKimligi kimlik_;
};

// Opens a new-record body in the editor window, which asks before changed input goes (Esc, ×,
// "Vazgeç") and closes neither while the write runs nor on a click outside; the id of the record
// it opened, none when the user closed the window.
QCoro::Task<std::optional<qint64>> yeniKayitPenceresi(QWidget *baglam, YeniKayitGovdesi *govde,
                                                      QString baslik, int enFazlaGenislik,
                                                      QString birincilEtiket,
                                                      std::function<void()> birincilEylem);

// The same with the body's own write (yazma) on the primary button, while the body stands.
template <class Govde>
QCoro::Task<std::optional<qint64>> yeniKayitPenceresi(QWidget *baglam, Govde *govde,
                                                      QCoro::Task<> (Govde::*yazma)(), QString baslik,
                                                      int enFazlaGenislik, QString birincilEtiket) {
    QPointer<Govde> g(govde);
    std::function<void()> eylem = [g, yazma] {
        if (g)
            (g.data()->*yazma)();
    };
    return yeniKayitPenceresi(baglam, govde, std::move(baslik), enFazlaGenislik, std::move(birincilEtiket),
                              std::move(eylem));
}

} // namespace tarvix
