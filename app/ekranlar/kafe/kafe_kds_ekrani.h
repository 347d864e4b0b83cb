#pragma once

// The kitchen and bar display ("/zelpa-kafem/mutfak"): the open tickets of this computer's station
// as cards in columns, aged against the thresholds every second; start and finish by pointer or by
// one key, undo, reprint, acknowledge cancellations; the counters, this computer's kitchen
// printing and the per-product summary. The controller holds the data; this screen drives it with
// its timers and keys and draws its state.

#include "app/ekranlar/kafe/kafe_kds.h"

#include <QDateTime>
#include <QHash>
#include <QScrollArea>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QTimer;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class KafeKabuk;
class KafeKdsDenetleyici;
class KafePencereIzi;
class KdsKart;
class KdsOzetPaneli;
class KsPencereYonetimi;

// The card columns for a body width and text scale: how many, and how wide.
struct KdsSutunDuzeni {
    int sayi = 1;
    qreal genislik = 0;

    friend bool operator==(const KdsSutunDuzeni &, const KdsSutunDuzeni &) = default;
};
KdsSutunDuzeni kdsSutunDuzeni(qreal genislik, qreal olcek, int kartSayisi);

// The cards in their columns, in one vertically scrolling area, 12 apart and 12 from its edges:
// card i in column i mod the number of columns, below the ones already there.
class KdsKartAlani : public QScrollArea {
    Q_OBJECT
public:
    explicit KdsKartAlani(QWidget *ust = nullptr);

    // The cards in order; cards not in the list are deleted. Each stays the scroll area's.
    void kartlariAyarla(QList<KdsKart *> kartlar, qreal olcek);
    const QList<KdsKart *> &kartlar() const { return kartlar_; }
    // The cards' keys column by column, as laid out now.
    QList<QStringList> sutunlar() const;
    KdsSutunDuzeni duzen() const { return duzen_; }
    void yerlestir();

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    QWidget *icerik_;
    QList<KdsKart *> kartlar_;
    qreal olcek_ = 1;
    KdsSutunDuzeni duzen_;
    QList<QStringList> sutunlar_;
};

class KafeKdsEkrani : public QWidget {
    Q_OBJECT
public:
    struct Secenekler {
        std::function<QDateTime()> saat{};    // this computer's clock
        KsPencereYonetimi *pencere = nullptr; // the window for full screen; the program's when none
        bool zamanlayicilar = true;           // false: the test ticks by hand
    };

    explicit KafeKdsEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    KafeKdsEkrani(Kapsayici &oturum, Secenekler secenekler, QWidget *ust = nullptr);
    ~KafeKdsEkrani() override;

    // The poll interval for the current visibility.
    std::chrono::milliseconds yoklamaAraligi() const;
    bool gizli() const { return gizli_; }
    bool saatIsliyor() const { return saatAcik_; }
    bool tamEkran() const { return tamEkran_; }
    bool yetkili() const { return bool(denetleyici_); }
    KafeKabuk *kabuk() const { return kabuk_; }
    KdsKartAlani *kartAlani() const { return kartAlani_; }
    KdsKart *kart(const QString &anahtar) const;
    KdsOzetPaneli *ozetPaneli() const { return ozet_; }
    const std::optional<QString> &seciliUrun() const { return secili_; }
    // The bands shown now, by their keys (the operation error's is "kafe-kds-islem-hata").
    QStringList bantlar() const;

    // What the timers do; the lifecycle listener's change (tests call them by hand).
    void saatTiki();
    void yoklamaTiki();
    void gizliAyarla(bool gizli);

    // The digit keys: finishes, or with basla starts, the card at position n.
    void kartHazir(int n, bool basla = false);
    QCoro::Task<> tekrarBas(KafeMutfakFisi fis);
    QCoro::Task<> ayarAc();
    QCoro::Task<> tamEkranAyarla(bool acik);

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    void kur();
    void ciz();
    void baslikCiz(const QList<KafeMutfakFisi> &kartlar);
    void kpileriCiz(const QList<KafeMutfakFisi> &kartlar);
    // The counts of the last state with the longest wait of the cards now.
    void kpileriYaz();
    void bantlariCiz();
    void govdeCiz(const QList<KafeMutfakFisi> &kartlar);
    void durumDegisti();
    QDateTime simdi() const;
    QDateTime simdiUtc() const;
    void istasyonMenusu(QWidget *hap);

    Kapsayici &oturum_;
    Secenekler secenekler_;
    KafeKdsDenetleyici *denetleyici_ = nullptr;
    KafeKabuk *kabuk_ = nullptr;
    QWidget *bantYeri_ = nullptr;
    QVBoxLayout *bantDizisi_ = nullptr;
    QWidget *icerikYeri_ = nullptr;
    QVBoxLayout *icerikDizisi_ = nullptr;
    QWidget *gosterilen_ = nullptr; // the loading, error or empty view now, or the cards
    QString gosterilenTur_;
    KdsKartAlani *kartAlani_ = nullptr;
    KdsOzetPaneli *ozet_ = nullptr;
    QTimer *yoklama_ = nullptr;
    QTimer *saat_ = nullptr;
    bool saatAcik_ = false;
    bool gizli_ = false;
    bool tamEkran_ = false;
    QDateTime simdi_; // in UTC
    std::optional<int> sonKisayol_;
    QDateTime sonKisayolZamani_;
    std::optional<QString> secili_;
    std::optional<int> sonSayac_;
    struct KdsSayilari {
        int kalem = 0, fis = 0, hazirlaniyor = 0, yeni = 0, iptal = 0;
    } sayilar_;
    QString baslikImzasi_;
    QString bantImzasi_;
    KafePencereIzi *pencereIzi_ = nullptr;
};

} // namespace tarvix
