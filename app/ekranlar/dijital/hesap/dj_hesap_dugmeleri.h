#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QString>

#include <functional>

class QVariantAnimation;

namespace tarvix {

// "<Platform> bağla": the platform's colour on a light tint of it, grey with the reason as its
// tooltip when the server has no app for the platform; a turning mark in place of the icon while
// that platform's link is being opened. Without an action (another link is opening) it does
// nothing.
class DjBaglaDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    DjBaglaDugmesi(const QString &platform, bool hazir, bool mesgul, std::function<void()> eylem,
                   QWidget *ust = nullptr);

    const QString &platform() const { return platform_; }
    bool hazir() const { return hazir_; }
    bool mesgul() const { return mesgul_; }
    bool etkin() const { return hazir_ && static_cast<bool>(eylem_); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    QString platform_;
    bool hazir_;
    bool mesgul_;
    std::function<void()> eylem_;
    bool uzerinde_ = false;
    qreal aci_ = 0;
    QVariantAnimation *donme_ = nullptr;
};

// The grey note line with its icon, a little above the row under it.
QWidget *djNot(char32_t ikon, const QString &metin, QWidget *ust = nullptr);

// The warning strip over the table: yellow or red, a triangle and the text.
enum class DjSeritRengi { sari, kirmizi };
QFrame *djSerit(DjSeritRengi renk, const QString &metin, QWidget *ust = nullptr);

} // namespace tarvix
