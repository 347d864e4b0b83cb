#pragma once

#include <QHash>
#include <QWidget>

class QLabel;
class QVariantAnimation;

namespace tarvix {

class Kapsayici;
class MagazaDugmesi;

// The mobile-app block under the login card: a title, a line and the App Store and Google Play
// buttons (side by side, or one under the other when the column is narrow). It enters over 820 ms
// when made: nothing for 120 ms, then it fades in and rises from 30 px below.
class MagazaRozetleri : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEnGenis = 440;

    // The store addresses, settings of the build.
    static QString appStoreAdresi();
    static QString googlePlayAdresi();

    explicit MagazaRozetleri(Kapsayici &kapsayici, QWidget *ust = nullptr);

    QString baslik() const;
    QString aciklama() const;
    MagazaDugmesi *appStore() const { return appStore_; }
    MagazaDugmesi *googlePlay() const { return googlePlay_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void metinleriYenile();
    void yerlestir();
    int icerikYuksekligi(int genislik, bool yerlestirilsin);
    int icerikYerlesimi(int genislik, bool yerlestirilsin);
    void yukseklikleriUnut();

    Kapsayici &kapsayici_;
    QWidget *ic_;
    QLabel *baslik_;
    QLabel *aciklama_;
    MagazaDugmesi *appStore_;
    MagazaDugmesi *googlePlay_;
    QVariantAnimation *giris_;
    // Heights by width: a layout asks for the same few widths again and again (a dozen times
    // before the first frame), and every answer lays the wrapped line out anew.
    QHash<int, int> yukseklikler_;
};

} // namespace tarvix
