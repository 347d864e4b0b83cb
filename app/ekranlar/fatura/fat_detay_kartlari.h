#pragma once

// The upper pieces of the invoice detail: the header strip with the invoice's identity, badges
// and document and web actions; the internal approval card of an incoming invoice with its GİB
// answer notes and timeline; the account card; the parties and amounts. They only show and hand
// actions to their caller or to dialogs; none of them sends a request itself.

#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_yetki.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;

namespace tarvix {

class DpxDugme;
class Kapsayici;

// Whether the user may be sent to the web panel to approve or reject: with the approve right or
// owner level, or as the flow's assignee.
bool fatOnayWebdeGorunur(const FatYetki &yetki, const std::optional<FatAd> &atanan,
                         std::optional<qint64> kullaniciId);
// " — son tarih <date>" and " (<days left>)", those known.
QString fatGibSureEki(const FatGibYanit &yanit);
// A web path the server sent when it begins with "/", else the invoice's own page.
QString fatWebYoluVeya(const QString &yol, qint64 id);
// "KDV %18", "KDV %0,50".
QString fatKdvEtiketi(double oran);

// The header strip.
class FatUstSerit : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        FatDetay detay{};
        FatYetki yetki{};
        bool pdfGorunur = false;
        bool yukleniyor = false;
        std::function<void()> geri{};
        std::function<void()> panel{};
        std::function<void(const QString &format, const QString &eylem)> belge{};
    };
    explicit FatUstSerit(Ayar ayar, QWidget *ust = nullptr);

    // The badges' texts and the action buttons' labels, in order.
    QStringList rozetler() const;
    QStringList eylemler() const;
    DpxDugme *eylem(const QString &etiket) const;
    // The "İndir" menu's entries: (label, format).
    QList<std::pair<QString, QString>> indirmeler() const;

private:
    QList<DpxDugme *> dugmeler_;
    QStringList rozetler_;
    QList<std::pair<QString, QString>> indirmeler_;
};

// The approval card of an incoming invoice with an approval block.
class FatOnayKarti : public QWidget {
    Q_OBJECT
public:
    FatOnayKarti(Kapsayici &oturum, const FatDetay &detay, const FatYetki &yetki, QWidget *ust = nullptr);
    // The notices' texts, the timeline's lines and whether the web button shows.
    const QStringList &notlar() const { return notlar_; }
    const QStringList &cizelge() const { return cizelge_; }
    DpxDugme *webDugmesi() const { return web_; }

private:
    QStringList notlar_;
    QStringList cizelge_;
    DpxDugme *web_ = nullptr;
};

// The account card: the linked account with its detail, or the ways to link one.
class FatCariKarti : public QWidget {
    Q_OBJECT
public:
    FatCariKarti(Kapsayici &oturum, const FatDetay &detay, const FatYetki &yetki, QWidget *ust = nullptr);
    QStringList eylemler() const;
    DpxDugme *eylem(const QString &etiket) const;

private:
    QList<DpxDugme *> dugmeler_;
};

// The sender, the receiver and the amounts: side by side from 860 px on, else stacked.
class FatTarafTutar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kYanYana = 860;
    explicit FatTarafTutar(const FatDetay &detay, QWidget *ust = nullptr);
    // The amounts' rows as (label, value).
    static QList<std::pair<QString, QString>> tutarSatirlari(const FatTutarlar &t);
    bool yanYana() const { return yanYana_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yerlestir(bool yanYana);

    QGridLayout *izgara_;
    QList<QWidget *> kartlar_;
    bool yanYana_ = true;
};

} // namespace tarvix
