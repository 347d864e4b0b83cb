#pragma once

#include "app/kit/ikon.h"
#include "app/kit/uzerinde_dugmesi.h"

#include "app/core/tema.h"
#include "app/kabuk/kabuk_durumu.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

#include <qcoro/qcorotask.h>

#include <functional>

class QFrame;
class QGraphicsDropShadowEffect;
class QVariantAnimation;

namespace tarvix {

class Arama;
class Kapsayici;
class KurRozeti;
class SvgIkon;
class TokensizIstemci;

// The avatar's initials: the first letters of the first two words of the name, upper-cased the
// Turkish way ("ılgın ışık" → "II", "ismail" → "İ"); "?" for a blank name.
QString basHarfler(const QString &ad);

// One item of the profile menu: a leading icon (an empty one keeps its slot), the label in
// renk, an optional trailing element, at least 200 × 36 px. onTap runs on a click.
QWidget *madde(Ikon ikon, const QString &metin, std::function<void()> onTap,
               QColor renk = QColor(Tema::metin), QWidget *sag = nullptr);

// The top bar's menu button: three lines while the sidebar is wide, a right chevron while it is
// narrow; a tap flips the sidebar.
class MenuDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    explicit MenuDugmesi(KenarDar &kenar, QWidget *ust = nullptr);
    bool dar() const { return kenar_.deger(); }
    QSize sizeHint() const override { return {34, 34}; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    void guncelle();

    KenarDar &kenar_;
    QVariantAnimation *uzerinde_;
};

// The assistant pill: opens or closes the assistant panel; dark while that panel is open.
class AsistanDugmesi : public UzerindeDugmesi {
    Q_OBJECT
public:
    explicit AsistanDugmesi(SagPanelDurumu &panel, QWidget *ust = nullptr);
    bool acik() const { return panel_.deger() == SagPanel::asistan; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    SagPanelDurumu &panel_;
};

// The team-workspace pill with the unread badge.
class TeamsDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    TeamsDugmesi(SagPanelDurumu &panel, Kapsayici &kapsayici, QWidget *ust = nullptr);
    bool acik() const { return panel_.deger() == SagPanel::teams; }
    int okunmamis() const { return okunmamis_; }
    // "99+" above 99, empty at 0.
    QString rozetMetni() const;
    QSize sizeHint() const override { return {112, 44}; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    void golgeGuncelle();

    SagPanelDurumu &panel_;
    int okunmamis_ = 0;
    bool uzerinde_ = false;
    QGraphicsDropShadowEffect *golge_;
};

// The profile button and its menu: name, e-mail, "Profilim", the language choice and "Çıkış".
class Profil : public QAbstractButton {
    Q_OBJECT
public:
    explicit Profil(Kapsayici &kapsayici, TokensizIstemci &gorseller, QWidget *ust = nullptr);
    ~Profil() override;

    QString ad() const { return ad_; }
    QString eposta() const { return eposta_; }
    QString basHarf() const { return basHarfler(ad_); }
    bool avatarGosteriliyor() const { return !avatar_.isNull(); }
    // The menu while it is open, else null.
    QFrame *menu() const;
    void menuyuAc();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    void kullaniciGuncelle();
    void avatarGuncelle();
    QCoro::Task<> avatarYukle(QUrl adres);
    void degistir();

    Kapsayici &kapsayici_;
    TokensizIstemci &gorseller_;
    QString ad_;
    QString eposta_;
    QUrl avatarAdresi_;
    QImage avatar_;
    bool uzerinde_ = false;
    QPointer<QFrame> menu_;
    struct Olcu {
        QString ad;
        QFont taban;
        QSize boyut;
    };
    mutable std::optional<Olcu> olcu_;
};

// The bar's title: the whole caption on one line in the width it is given (at most 320 px), cut
// with an ellipsis only where the bar leaves it less; the full caption is its tooltip. Its size
// hint is the whole caption's width, which the bar's row gives it before the search field's room.
class BaslikEtiketi : public QLabel {
    Q_OBJECT
public:
    static constexpr int kEnFazlaGenislik = 320;

    using QLabel::QLabel;
    void metinAyarla(const QString &metin);
    const QString &tamMetin() const { return tam_; }
    // Whether the whole caption shows.
    bool tamGorunuyor() const { return text() == tam_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void kisalt();

    QString tam_;
};

// The strip across the top of the shell's content column: menu button, the route's caption, the
// search field, the company's badges, the assistant and team buttons and the profile.
class UstCubuk : public QWidget {
    Q_OBJECT
public:
    static constexpr int kYukseklik = 56;

    explicit UstCubuk(Kapsayici &kapsayici, QWidget *ust = nullptr);

    QString baslik() const { return baslik_; }
    BaslikEtiketi *baslikEtiketi() const { return baslikEtiketi_; }
    MenuDugmesi *menuDugmesi() const { return menuDugmesi_; }
    KurRozeti *kurRozeti() const { return kur_; }
    Arama *arama() const { return arama_; }
    AsistanDugmesi *asistanDugmesi() const { return asistan_; }
    TeamsDugmesi *teamsDugmesi() const { return teams_; }
    Profil *profil() const { return profil_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void baslikGuncelle();

    Kapsayici &kapsayici_;
    QString baslik_;
    BaslikEtiketi *baslikEtiketi_;
    MenuDugmesi *menuDugmesi_;
    KurRozeti *kur_;
    Arama *arama_;
    AsistanDugmesi *asistan_;
    TeamsDugmesi *teams_;
    Profil *profil_;
};

} // namespace tarvix
