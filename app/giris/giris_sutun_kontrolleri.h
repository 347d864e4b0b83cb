#pragma once

// The controls of the login column around the card: the language options in their glass pill,
// the accountant-portal button and the store buttons.

#include <QString>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace tarvix {

class KayanDeger;

// One language option, "TR" or "EN": selected, hovered or dimmed.
class DilSecenek : public QWidget {
    Q_OBJECT
public:
    DilSecenek(QString kod, std::function<void()> tiklandi, QWidget *ust = nullptr);
    void seciliAyarla(bool secili);
    bool secili() const { return secili_; }
    const QString &kod() const { return kod_; }
    // The look it shows now: 2 selected, 1 hovered, 0 at rest.
    int gorunum() const { return secili_ ? 2 : (uzerinde_ ? 1 : 0); }

    QSize sizeHint() const override { return {46, 32}; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    QString kod_;
    std::function<void()> tiklandi_;
    bool secili_ = false;
    bool uzerinde_ = false;
    KayanDeger *secim_;
    KayanDeger *hover_;
};

// A fully rounded frosted pill with a soft shadow, holding its content with the given padding.
class CamHap : public QWidget {
    Q_OBJECT
public:
    explicit CamHap(QWidget *icerik, QMargins dolgu = {}, QWidget *ust = nullptr);
    void renkleriAyarla(const QColor &dolgu, const QColor &kenar);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QColor dolgu_;
    QColor kenar_;
};

// The frosted accountant-portal button: document-and-coin icon and caption; opens the web panel's
// sign-in page for accountants.
class PortalDugmesi : public QWidget {
    Q_OBJECT
public:
    explicit PortalDugmesi(QWidget *ust = nullptr);
    void yaziAyarla(const QString &yazi);
    const QString &yazi() const { return yazi_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    QString yazi_;
    KayanDeger *hover_;
};

// A store button: logo, a small caption over the store's name; opens its address.
class MagazaDugmesi : public QWidget {
    Q_OBJECT
public:
    enum class Logo { apple, play };

    MagazaDugmesi(Logo logo, QString magaza, QString adres, QWidget *ust = nullptr);
    void yaziAyarla(const QString &kucukYazi);
    const QString &kucukYazi() const { return kucukYazi_; }
    const QString &adres() const { return adres_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    Logo logo_;
    QString magaza_;
    QString adres_;
    QString kucukYazi_;
    KayanDeger *hover_;
};

} // namespace tarvix
