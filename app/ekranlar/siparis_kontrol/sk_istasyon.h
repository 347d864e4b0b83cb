#pragma once

#include "app/ekranlar/siparis_kontrol/sk_gecmis.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

// The order-check station without a window: each scanned label becomes a history entry (newest
// first, at most 200), is looked up through the screen's lookup, and its answer is shown only while
// it is the newest scan's; a cancellation or return answered after a newer scan is kept apart as
// the late cancellation. Counts the scans that need a look and hands every saved change of the
// history to the screen. Everything runs on the UI thread; several look-ups may be outstanding.
class SkIstasyon : public QObject {
    Q_OBJECT
public:
    static constexpr int kEnFazlaKayit = 200;
    static constexpr int kEnUzunBarkod = 120;
    static inline const QString kCokUzun =
        QStringLiteral("Barkod çok uzun (120 karakteri aşıyor). Etiketi yeniden okutun.");

    using Arama = std::function<QCoro::Task<SkSonuc>(QString barkod, int no)>;
    using GecmisKaydet = std::function<void(const QList<SkGecmisKaydi> &gecmis)>;
    using SonucGeldi = std::function<void(const SkSonuc &sonuc, bool guncel)>;
    using Saat = std::function<QDateTime()>;

    SkIstasyon(Arama ara, GecmisKaydet gecmisKaydet, SonucGeldi sonucGeldi, QObject *ust = nullptr);

    void saatAyarla(Saat saat) { saat_ = std::move(saat); }

    // One scan of raw scanner text; a text that cleans to nothing is no scan.
    QCoro::Task<> okut(QString ham);
    // Merges the stored history once (before any save of it).
    void gecmisiYukle(const QList<SkGecmisKaydi> &kayitlar);

    const QList<SkGecmisKaydi> &gecmis() const { return gecmis_; }
    int kontrolSayisi() const;
    int iptalSayisi() const;
    const SkSiraBekcisi &sira() const { return sira_; }

    std::optional<SkGecmisKaydi> gosterilen() const { return kayit(gosterilen_); }
    std::optional<SkGecmisKaydi> gecIptali() const { return kayit(gecIptali_); }

    // Shows an entry of the history in the panel (a late cancellation shown is no longer late).
    void goster(int no);
    void gecIptaliKapat();
    void paneliTemizle();
    // Removes every answered entry; pending ones stay.
    void gecmisiTemizle();
    // Marks every entry of that order key back on the shelf.
    void rafaDonduIsaretle(const QString &siparisAnahtari);
    // After this no answer changes anything and nothing is told.
    void birak();

Q_SIGNALS:
    void degisti();

private:
    std::optional<SkGecmisKaydi> kayit(std::optional<int> no) const;
    SkGecmisKaydi *bul(int no);
    void kaydet();
    void bildir();
    static QString hataMetni(std::exception_ptr hata);

    Arama ara_;
    GecmisKaydet gecmisKaydet_;
    SonucGeldi sonucGeldi_;
    Saat saat_;
    SkSiraBekcisi sira_;
    QList<SkGecmisKaydi> gecmis_;
    std::optional<int> gosterilen_;
    std::optional<int> gecIptali_;
    bool birakildi_ = false;
};

} // namespace tarvix
