#pragma once

// "/ayarlar/is-ortaklari": the company code accountants ask with, their requests (approved with
// per-module rights or rejected with a reason) and the approved ones (rights edited, access opened
// or closed without losing the rights). A decision carries a request id kept while its input is
// unchanged; an open outcome reads the list back and the row then offers only "Tekrar dene" (the
// same id and body) or "Kaydedildi say". Every row's write keeps the row busy while it runs.

#include "app/ekranlar/ayarlar/ekran/dis_erisim_ortak.h"
#include "app/ekranlar/ayarlar/veri/dis_erisim_kayitlari.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/dpx_form_penceresi.h"

#include <QHash>

namespace tarvix {

class DpxGirdi;
class DpxOnayKutusu;

// What the rights window hands back.
struct IoIzinSonucu {
    Json izinler;
    QString not_;
};

// The rights window: one row per module with "Gör", "Ekle", "Düzenle", "Sil", "Tam"; "Tam" ticks
// all five, unticking any unticks "Tam". Asks before the changes are dropped.
class IzinPenceresi : public DpxFormPenceresi {
    Q_OBJECT
public:
    IzinPenceresi(const QString &baslik, const QString &onayEtiketi, const Json &moduller, const Json &mevcut,
                  bool notVar, QWidget *ust = nullptr);
    ~IzinPenceresi() override;

    const IoIzinler &izinler() const { return izinler_; }
    void tikla(const QString &modul, const QString &hak, bool deger);
    IoIzinSonucu sonuc() const;

    static QCoro::Task<std::optional<IoIzinSonucu>> ac(QWidget *baglam, QString baslik, QString onayEtiketi,
                                                       Json moduller, Json mevcut, bool notVar);

private:
    IzinPenceresi(const QString &baslik, const QString &onayEtiketi, const Json &moduller, const Json &mevcut,
                  bool notVar, QWidget *ust, QWidget *govde);
    void goster();

    IoIzinler izinler_;
    IoIzinler ilk_;
    QHash<QString, DpxOnayKutusu *> kutular_;
    DpxGirdi *not_ = nullptr;
};

class IsOrtaklariEkrani : public DisSayfa {
    Q_OBJECT
public:
    explicit IsOrtaklariEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~IsOrtaklariEkrani() override;

    QCoro::Task<> onayla(qint64 talepId);
    QCoro::Task<> reddet(qint64 talepId);
    QCoro::Task<> izinler(qint64 talepId);
    QCoro::Task<> erisim(qint64 talepId);
    // A decision under the id its body holds; an open outcome stays on the row.
    QCoro::Task<bool> karar(qint64 talepId, Json govde);
    QCoro::Task<bool> kararTekrar(qint64 talepId);
    void kararKaydedildiSay(qint64 talepId);
    void koduKopyala();
    bool kararAcik(qint64 talepId) const { return acik_.contains(talepId); }

    // The rights window's opening, replaceable by tests.
    using IzinSor = std::function<QCoro::Task<std::optional<IoIzinSonucu>>(
        QWidget *, QString baslik, QString onay, Json moduller, Json mevcut, bool notVar)>;
    void izinSorAyarla(IzinSor s) { izinSor_ = std::move(s); }

protected:
    QWidget *icerik(const Json &veri) override;

private:
    const Json *talep(qint64 id) const;
    QCoro::Task<std::optional<IoIzinSonucu>> izinPenceresi(QString baslik, QString onay, Json mevcut,
                                                           bool notVar);

    struct Acik {
        Json govde;
        QString kimlik;
    };
    QHash<qint64, YazmaKimligi> kimlikler_;
    QHash<qint64, Acik> acik_;
    IzinSor izinSor_;
};

} // namespace tarvix
