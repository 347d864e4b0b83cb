#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QScrollArea;

namespace tarvix {

class DpxDugme;

// The common frame of form dialogs: a title bar with a close button, the form in a scrolling
// body, and a footer with "Vazgeç" and the primary action. While busy (saving) its buttons do
// nothing and the primary one shows the busy label. Shown with dpxDiyalogAc; the close button
// and "Vazgeç" close it with no value, the screen closes it with a value through
// dpxDiyalogKapat once its action is done.
class DpxPencere : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString baslik;
        QWidget *govde = nullptr; // taken over
        qreal enFazlaGenislik = 560;
        bool mesgul = false;
        std::function<void()> birincilEylem;
        QString birincilEtiket;
        QString mesgulEtiket = QStringLiteral("Kaydediliyor");
        // The close button and "Vazgeç" ask this instead of closing (a form that may ask first).
        std::function<void()> kapatIstendi;
        QString vazgecEtiketi = QStringLiteral("Vazgeç");
        // A grey line under the title (the record the window is about); none when empty.
        QString altBaslik{};
        // A thin running line under the header while busy (a window whose save may take long).
        bool mesgulCubugu = false;
    };

    explicit DpxPencere(Ayar ayar, QWidget *ust = nullptr);
    ~DpxPencere() override;

    void mesgulAyarla(bool mesgul);
    // A window whose primary action changes with its state (a send that became a retry).
    void birincilAyarla(QString etiket, std::function<void()> eylem);
    QString birincilEtiket() const { return ayar_.birincilEtiket; }
    bool mesgul() const { return ayar_.mesgul; }
    QWidget *govde() const { return ayar_.govde; }
    QString baslik() const { return ayar_.baslik; }
    // A window whose subject is known only after it opened (a record loaded by its id).
    void baslikAyarla(const QString &baslik);
    void altBaslikAyarla(const QString &altBaslik);
    QString altBaslik() const { return ayar_.altBaslik; }
    // "Vazgeç", or "Kapat" in a window that only shows.
    void vazgecEtiketiAyarla(const QString &etiket);
    // Elements at the left end of the footer (a delete button), in the order given; taken over.
    void altSolaEkle(QWidget *w);
    // An element under the body, scrolling with it (an editor's outcome line); taken over.
    void govdeAltinaEkle(QWidget *w);
    DpxDugme *birincilDugme() const { return birincil_; }
    DpxDugme *vazgecDugmesi() const { return vazgec_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;

    static constexpr int kKose = 16;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void dugmeleriGuncelle();
    void kapat();

    Ayar ayar_;
    QWidget *baslikBandi_;
    QWidget *altBaslik_ = nullptr;
    QWidget *mesgulCubugu_ = nullptr;
    int solEylemSayisi_ = 0;
    QWidget *altBant_;
    QScrollArea *kaydirma_;
    QWidget *kapatDugmesi_;
    DpxDugme *vazgec_;
    DpxDugme *birincil_;
    QList<QPointer<QWidget>> govdeAlti_;
};

} // namespace tarvix
