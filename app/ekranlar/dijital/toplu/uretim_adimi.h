#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QScrollArea;

namespace tarvix {

class DjIzgara;
class DjParilti;
class IkonEtiketi;

namespace dijital_toplu {
class KisaYazi;
}
class Kapsayici;

namespace dijital_toplu {

class SihirbazState;
struct Is;

// One job's card: a square picture area by the job's state (the sparkle overlay over the running
// one), then its label, product and caption. Only a change of state rebuilds the picture area.
class IsKarti : public QWidget {
    Q_OBJECT
public:
    IsKarti(Kapsayici &oturum, QWidget *ust = nullptr);
    void guncelle(const Is &is, bool acikEylemler, std::function<void()> tekrar, std::function<void()> birak);
    DjParilti *parilti() const { return parilti_; }
    QString resimMetni() const { return resimMetni_; }

    // The picture is a square as wide as the card; the lines under it keep their heights.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override { return {150, heightForWidth(150)}; }

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    QWidget *orta(const QString &simge, const QString &metin, QRgb renk);
    void resimKur(const Is &is);

    Kapsayici &oturum_;
    QWidget *kare_;
    QWidget *kareIci_ = nullptr;
    DjParilti *parilti_ = nullptr;
    IkonEtiketi *platform_;
    KisaYazi *etiket_, *urun_, *caption_;
    QWidget *eylemler_;
    int durum_ = -1;
    QRgb kenar_ = 0;
    QString kapak_;
    QString resimMetni_;
};

// Step 4: the status line with the count, the bar, the counters, the end box, the job cards and
// the day log (newest first). Counters and lines are set again after every change; a card only
// when its job changed.
class UretimAdimi : public QWidget {
    Q_OBJECT
public:
    UretimAdimi(Kapsayici &oturum, SihirbazState &durum, QWidget *ust = nullptr);
    void yenile();

    QString durumMetni() const;
    QString sayacMetni() const;
    QStringList sayaclar() const;
    bool morKutuVar() const;
    QList<IsKarti *> kartlar() const { return kartlar_; }
    QStringList gunlukSatirlari() const;

private:
    void kartYenile(int i);

    Kapsayici &oturum_;
    SihirbazState &d_;
    QLabel *durum_, *sayac_;
    QProgressBar *bar_;
    QLabel *uretilen_, *hata_, *atlanan_;
    QLabel *morKutu_;
    DjIzgara *izgara_;
    QList<IsKarti *> kartlar_;
    QWidget *gunluk_;
    QScrollArea *gunlukKaydirma_;
};

} // namespace dijital_toplu

} // namespace tarvix
