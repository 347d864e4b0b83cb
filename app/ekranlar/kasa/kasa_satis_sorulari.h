#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_kayitlari.h"
#include "app/ekranlar/kasa/kasa_sepet.h"
#include "app/ekranlar/kasa/kasa_ses.h"
#include "app/ekranlar/kasa/kasa_urun.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

// The number dialog's question.
struct KasaSayiSorusu {
    QString baslik;    // the bold title ("Miktar")
    QString altBaslik; // the grey line under it (the product); empty for none
    QString birim;
    int ondalik = 0;
    std::optional<double> baslangic;
};

// The confirmation's question; tehlike draws it in the danger style.
struct KasaOnaySorusu {
    QString baslik;
    QString dugme;
    QString metin;
    bool tehlike = false;
};

// What the held-baskets window gave back: "al" (take up) or "sil" (delete), and the basket's id.
struct KasaBekleyenSecimi {
    QString eylem;
    QString id;
};

// Everything the sale screen's controller asks of the person at the till or of the window around
// it: dialogs, toasts, sounds, the full-screen switch, sign-out and the windows of the back
// office. The screen fills them with the till's dialogs; tests with recordings. A hook left empty
// answers "closed" (none, false) or does nothing.
struct KasaSatisSorulari {
    std::function<QCoro::Task<std::optional<double>>(KasaSayiSorusu soru)> sayiSor;
    std::function<QCoro::Task<bool>(KasaOnaySorusu soru)> onay;
    // A notice with one button (the question's dugme) and a list of points under its text.
    std::function<QCoro::Task<>(KasaOnaySorusu soru, QStringList maddeler)> uyariKutusu;
    // The product the cashier picked among those carrying the code, which the dialog names.
    std::function<QCoro::Task<std::optional<KasaUrun>>(QList<KasaUrun> adaylar, QString kod)> urunSec;
    // The discount amount for that subtotal, starting from the current one.
    std::function<QCoro::Task<std::optional<double>>(double araToplam, double mevcut)> indirimSor;
    // A line of text (the sale note): title, hint, the text shown for a blank answer.
    std::function<QCoro::Task<std::optional<QString>>(QString baslik, QString ipucu, QString bosHata)>
        metinSor;
    // A toast: title, optional second line, error style.
    std::function<void(QString baslik, QString alt, bool hata)> bildirim;
    std::function<void(KasaSes ses)> ses;

    // The window's full screen: switched, and asked.
    std::function<QCoro::Task<>(bool tam)> osTamEkran;
    std::function<QCoro::Task<bool>()> osTamEkranda;
    // Signs the user out through the shell.
    std::function<QCoro::Task<>()> cikisYap;

    // The windows and overlays of the checkout and the back office.
    std::function<QCoro::Task<bool>()> pinTanimla;
    // The payment window for that amount due; the text typed on its result view, if any.
    std::function<QCoro::Task<std::optional<QString>>(double toplam)> odemePenceresi;
    std::function<QCoro::Task<std::optional<KasaBekleyenSecimi>>(QList<KasaBekleyenSepet> bekleyenler)>
        bekleyenler;
    std::function<QCoro::Task<>()> gecmis;
    std::function<QCoro::Task<>()> iade;
    std::function<QCoro::Task<>()> gunSonu;
    std::function<QCoro::Task<>(QList<KasaTanim> kasalar)> ayarlar;
};

} // namespace tarvix
