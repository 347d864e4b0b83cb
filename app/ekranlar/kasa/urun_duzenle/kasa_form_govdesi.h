#pragma once

#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/kit/dpx_form_penceresi.h"

#include <qcoro/qcorotask.h>

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>

namespace tarvix {

class DpxAlan;
class DpxFormDurumu;
class DpxGirdi;

// The body of a till product editor: its fields and its save. ksFormGovdesiAc puts it in the
// kit's editor window, on whose state the save runs (busy while it is sent), which places a
// refused save's field errors under the fields it names (alanKayitlari) and asks before dropping
// typed input (kirli). Once the save went through it closes the window with true; outside a
// window (tests) it only reports kaydedildi.
class KasaFormGovdesi : public QWidget {
    Q_OBJECT
public:
    // A save runs.
    bool mesgul() const;
    QString hataMetni() const { return hata_->isHidden() ? QString() : hata_->text(); }

    virtual QCoro::Task<> kaydet() = 0;

    // The fields by the key the server names them with in a refused save.
    virtual QList<std::pair<QString, DpxAlan *>> alanKayitlari() const { return {}; }

    // The values the form holds now are the ones it opened with (again, once read from the server).
    void acilisiTut() { acilis_ = degerler(); }
    // Something was typed, ticked or picked since.
    bool kirli() const { return degerler() != acilis_; }

    // The editor state of the host that frames the body (the window's); without one the body's
    // own.
    void durumAyarla(DpxFormDurumu *durum) { durum_ = durum; }
    DpxFormDurumu &durum() const;

Q_SIGNALS:
    void kaydedildi();
    void kaydetmeBitti();

protected:
    using Kayit = FormKaydi<bool, KsHata>;

    explicit KasaFormGovdesi(QWidget *ust = nullptr);

    // A field of the form under that object name (none when empty).
    static DpxGirdi *alanGirdisi(const QString &anahtar, bool sayisal, const QString &metin = {},
                                 bool odak = false, bool esAralikli = false);

    // The editors' one save on durum(): the red line and the field errors cleared, busy while
    // the write runs, a refusal's text on the red line and its field errors under their fields.
    QCoro::Task<Kayit::Sonuc> gonder(Kayit::Yazma yazma);
    // The end of a save that was sent: kaydetmeBitti, and the window closed once it went through.
    void sonuclandir(const Kayit::Sonuc &s);
    void hataGoster(const QString &metin); // empty hides it
    // The red line under the fields; the subclass places it.
    QLabel *hataEtiketi() const { return hata_; }
    void kapat();
    // What the dirty test compares: the text inputs' and tick boxes' values.
    virtual QStringList degerler() const;

private:
    QPointer<DpxFormDurumu> durum_;
    QLabel *hata_;
    QStringList acilis_;
};

// The body in the editor window: its save on the primary action and Ctrl+S, on the window's state
// (busy, its field errors under its fields), and the leave question while anything was typed.
// True when it closed after a save.
QCoro::Task<bool> ksFormGovdesiAc(QWidget *baglam, KasaFormGovdesi *govde, DpxFormPenceresi::Ayar ayar);

} // namespace tarvix
