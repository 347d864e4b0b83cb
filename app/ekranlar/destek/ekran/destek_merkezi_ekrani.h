#pragma once

// The support centre: the user's tickets (the company's, when the list says so) with the counts
// per status, the category and search filters, and beside the list, or in its place when the
// window is narrow, the selected ticket's conversation. It keeps itself current: every 60 s while
// the application is in front, once on return to the front, when the live unread count rises, and
// after every write.

#include "app/ekranlar/destek/veri/destek_kayitlari.h"
#include "app/ekranlar/ortak/sayfali_liste.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DestekDetayPaneli;
class DestekSerit;
class DestekTalepListesi;
class DpxDugme;
class Kapsayici;

// Whether the application is in front, and when it comes back; tests hand one of their own.
class DestekOnPlan : public QObject {
    Q_OBJECT
public:
    explicit DestekOnPlan(QObject *ust = nullptr);
    virtual bool onde() const;

Q_SIGNALS:
    void oneDondu();

protected:
    // For a test's own record: nothing of the application is watched.
    struct Bos {};
    DestekOnPlan(Bos, QObject *ust) : QObject(ust) {}
};

class DestekListeDenetleyici : public SayfaliListe<DestekSorgusu, DestekListe> {
public:
    DestekListeDenetleyici(Kapsayici &oturum, DestekSorgusu sorgu, QObject *ust = nullptr);

protected:
    QString aramaMetniOku(const DestekSorgusu &s) const override { return s.q; }
    DestekSorgusu aramayla(const DestekSorgusu &s, const QString &metin) const override;
};

class DestekMerkeziEkrani : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        DestekSorgusu sorgu{};
        qint64 seciliId = 0;
        bool yeniTalep = false;
        // Tests: their own front record and a shorter period.
        DestekOnPlan *onPlan = nullptr;
        std::chrono::milliseconds periyot{60000};
    };
    static constexpr int kGenisEsik = 900;

    DestekMerkeziEkrani(Kapsayici &oturum, Ayar ayar, QWidget *ust = nullptr);
    ~DestekMerkeziEkrani() override;

    const DestekSorgusu &sorgu() const { return liste_->sorgu(); }
    std::optional<qint64> secili() const { return secili_; }
    DestekListeDenetleyici &liste() const { return *liste_; }
    DestekTalepListesi *satirlar() const { return satirlar_; }
    DestekDetayPaneli *detay() const;
    bool kacanVar() const { return kacan_; }

    void sorguDegis(const DestekSorgusu &s);
    void sec(std::optional<qint64> id);
    // The list read again (its rows stay meanwhile).
    void listeyiTazele();
    // The ticket's conversation settled: an unread ticket lowers the live count.
    void detayYuklendi(const DestekDetay &detay);
    static int gosterilenEnFazla() { return 300; }
    // The new-ticket window over the screen; a ticket it opened becomes the selection.
    QCoro::Task<> yeniTalep();
    // The picture of the window as it stood before the centre, when nothing took one just now.
    void _ekranGoruntusuYedegi();

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void periyodik();
    void oneDonuldu();
    void listeGeldi();
    void ciz();
    void yerlesimiKur();
    QCoro::Task<> secVeSor(qint64 id);
    // Back to the list (the narrow layout), asking first while a reply is unsent.
    QCoro::Task<> secVeBirak();

    Kapsayici &oturum_;
    std::unique_ptr<DestekListeDenetleyici> liste_;
    DestekOnPlan *onPlan_;
    std::optional<qint64> secili_;
    std::optional<qint64> sonCanli_;
    QTimer periyot_;
    QTimer arama_;
    bool kacan_ = false;

    QLabel *altBaslik_;
    QWidget *sayaclar_;
    QWidget *suzgecSatiri_;
    QList<QWidget *> sayacKartlari_;
    QComboBox *kategori_;
    QList<DestekSecenek> kategoriler_;
    QLineEdit *ara_;
    DpxDugme *temizle_;
    QWidget *listePaneli_;
    QVBoxLayout *listeDuzeni_;
    // The rows' view with the refresh error above it and the line about the newest 300 below;
    // the scroll area holds the other states (loading, failed, empty).
    QWidget *satirGovdesi_;
    DestekTalepListesi *satirlar_;
    DestekSerit *yenilemeSeridi_;
    QLabel *son300_;
    // The rows on view and whether they came with the company-wide flag: a reload that brings the
    // same ones rebuilds nothing.
    std::optional<std::pair<QList<DestekTalep>, bool>> cizilen_;
    bool cizilenHata_ = false;
    QDateTime cizimAni_;
    QScrollArea *kaydirma_;
    QWidget *mesgulCizgi_;
    QWidget *detayAlani_;
    QVBoxLayout *detayDuzeni_;
    QPointer<DestekDetayPaneli> detay_;
    QWidget *bosDetay_ = nullptr;
    QWidget *blok_ = nullptr;
    QWidget *ana_;
    DpxDugme *yeniTalep_;
    bool yeniAcik_ = false;
    static int &acikMerkezler();
};

// The support centre's routes: "/destek", "/destek/yeni", "/destek/detay?id=…" and "/destek/<id>";
// none for any other path.
std::optional<DestekMerkeziEkrani::Ayar> destekRotaAyari(const QString &rota);

} // namespace tarvix
