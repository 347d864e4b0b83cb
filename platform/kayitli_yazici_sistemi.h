#pragma once

#include "platform/yazici_sistemi.h"

#include <QHash>
#include <QMutex>

namespace tarvix {

// A printer system in memory for tests of the code above the printer layer: the queues, the
// default, conditions and resolutions are set by the test, and every job is recorded instead of
// printed. Safe to use from the workers that call it.
class KayitliYaziciSistemi final : public YaziciSistemi {
public:
    struct HamKayit {
        QString yazici;
        QString belgeAdi;
        QByteArray veri;
    };
    struct SayfaKaydi {
        QString yazici;
        QString belgeAdi;
        QSizeF olcuMm;
        int dpi = 0;
        QList<BaskiSayfasi> sayfalar;
    };
    struct DosyaKaydi {
        QString yazici;
        QString belgeAdi;
        QByteArray bicim;
        QByteArray veri; // the file's bytes as the job took them
    };

    // A queue; its condition and resolution default to ready and 203.
    void yaziciEkle(const QString &ad, bool ag = false, int dpi = 203);
    void varsayilaniAyarla(const QString &ad);
    void durumAyarla(const QString &ad, const YaziciDurumBilgisi &durum);
    // The list fails (none) and jobs end with the given outcome, until set back.
    void listeHatasiAyarla(bool hata);
    // Condition lookups find no answer from the printer system, until set back.
    void yanitsizAyarla(bool yanitsiz);
    void isSonucuAyarla(IsSonucu sonuc);

    QList<HamKayit> hamIsler() const;
    QList<SayfaKaydi> sayfaIsleri() const;
    QList<DosyaKaydi> dosyaIsleri() const;

    std::optional<QList<YaziciKaydi>> yazicilar() override;
    QString varsayilan() override;
    YaziciBulma durum(const QString &ad, YaziciDurumBilgisi *bilgi) override;
    std::optional<int> dpi(const QString &ad) override;
    IsSonucu hamIs(const QString &ad, const QString &belgeAdi, const QByteArray &veri) override;
    IsSonucu sayfaIsi(const QString &ad, const QString &belgeAdi, QSizeF olcuMm, int dpi,
                      const QList<BaskiSayfasi> &sayfalar) override;
    int dosyaIsi(const QString &ad, const QString &belgeAdi, const QString &yol,
                 const QByteArray &bicim) override;

private:
    struct Kuyruk {
        YaziciKaydi kayit;
        int dpi = 203;
        YaziciDurumBilgisi durum;
    };
    mutable QMutex kilit_;
    QList<Kuyruk> kuyruklar_;
    QString varsayilan_;
    bool listeHatasi_ = false;
    bool yanitsiz_ = false;
    IsSonucu isSonucu_ = IsSonucu::Tamam;
    QList<HamKayit> hamIsler_;
    QList<SayfaKaydi> sayfaIsleri_;
    QList<DosyaKaydi> dosyaIsleri_;

    const Kuyruk *bul(const QString &ad) const;
};

} // namespace tarvix
