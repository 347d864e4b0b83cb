#pragma once

#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>

class QVariantAnimation;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class GuncellemeKapisi;
struct GuncellemeDurumu;

// The wide button of the update views: fills its width, colours ease over 150 ms under the
// pointer. It has no disabled state: the views show no buttons while a stage runs.
class GenisDugme : public QAbstractButton {
    Q_OBJECT
public:
    GenisDugme(const QString &etiket, Ikon simge, bool birincil, std::function<void()> eylem,
               QWidget *ust = nullptr);
    QString etiket() const { return etiket_; }
    bool birincil() const { return birincil_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    QString etiket_;
    Ikon simge_;
    bool birincil_;
    qreal gecis_ = 0; // 0 idle … 1 under the pointer
    QVariantAnimation *animasyon_;
};

// The progress of an installation: a bar (the ratio while downloading, else running to and fro)
// and the stage's text under it.
class GuncellemeIlerlemesi : public QWidget {
    Q_OBJECT
public:
    GuncellemeIlerlemesi(const GuncellemeDurumu &durum, bool kompakt, QWidget *ust = nullptr);
    QString metin() const { return metin_; }
    bool belirli() const { return belirli_; }
    double oran() const { return oran_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    bool kompakt_;
    QString metin_;
    bool belirli_;
    double oran_;
    qreal kayma_ = 0; // the running bar's position, 0 … 1
    QVariantAnimation *animasyon_ = nullptr;
};

// The full-window screen shown while an update is mandatory: nothing else can be used until it
// is installed, and it offers no way to postpone it.
class ZorunluGuncellemeEkrani : public QWidget {
    Q_OBJECT
public:
    explicit ZorunluGuncellemeEkrani(Kapsayici &kapsayici, QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void yenile();

    GuncellemeKapisi &kapi_;
    QVBoxLayout *kartDuzeni_;
    QPointer<QWidget> icerik_;
};

// The card laid over the bottom of the page while a newer version is offered or being installed.
class GuncellemeHazirKarti : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEnGenis = 480;

    explicit GuncellemeHazirKarti(Kapsayici &kapsayici, QWidget *ust = nullptr);
    QSize sizeHint() const override;

Q_SIGNALS:
    // The content was rebuilt: its height may have changed.
    void yenilendi();

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void yenile();

    GuncellemeKapisi &kapi_;
    QVBoxLayout *duzen_;
    QPointer<QWidget> icerik_;
};

} // namespace tarvix
