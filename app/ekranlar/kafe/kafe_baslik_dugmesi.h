#pragma once

#include "app/ekranlar/kafe/kafe_sekme.h"
#include "app/ekranlar/kafe/kit/kf_gecis.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QPointer>

#include <functional>
#include <optional>

namespace tarvix {

class KfSayiRozeti;

namespace kafe {

// The labelled header button: icon, label and a count badge when the count is above 0, 44 high.
// A primary one is filled brand (darker under the pointer) in white; another is transparent (the
// hover colour under the pointer) with dark text and the icon in its colour. Without an action
// it is faint and keeps the arrow.
class EtiketliBaslikDugmesi : public KfUzerindeDugme {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge{};
        QString etiket{};
        std::function<void()> eylem{};
        int sayi = 0;
        QString sayiAnahtari{};
        bool birincil = false;
        std::optional<QRgb> ikonRengi{};
    };

    explicit EtiketliBaslikDugmesi(Ayar ayar, QWidget *ust = nullptr);

    const Ayar &ayar() const { return ayar_; }
    const KfRenkler &renkler() const { return gecis_->hedef(); }
    KfSayiRozeti *rozet() const { return rozet_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void durumuUygula() override;

    Ayar ayar_;
    KfRenkGecisi *gecis_;
    KfSayiRozeti *rozet_ = nullptr;
};

} // namespace kafe

// A header action of a cafe screen. It reads the measure of the nearest KafeKabukKapsami: at genis
// it shows its label, at dar never, at orta when it keeps its label or is primary. With its label
// it is the labelled header button, else a 44 × 44 icon button (bordered when primary). Its
// tooltip: the given one, else "label (shortcut)", else the label.
class KafeBaslikDugmesi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge{};
        QString etiket{};
        std::function<void()> eylem{};
        QString kisayol{}; // "F5", "F11", "Ctrl+N"…; empty: none
        int sayi = 0;
        QString sayiAnahtari{};
        bool birincil = false;
        bool etiketiKoru = false; // keeps the label at orta
        std::optional<QRgb> ikonRengi{};
        QString ipucu{}; // replaces the made one
    };

    explicit KafeBaslikDugmesi(Ayar ayar, QWidget *ust = nullptr);

    static bool etiketGosterir(KafeSeritOlcu olcu, bool birincil, bool etiketiKoru);
    static QString ipucuMetni(const Ayar &ayar);

    const Ayar &ayar() const { return ayar_; }
    bool etiketli() const { return etiketli_; }
    QString ipucu() const { return ipucuMetni(ayar_); }
    // The button shown now: an EtiketliBaslikDugmesi or a KfIkonDugme.
    QAbstractButton *dugme() const { return dugme_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void kur();

    Ayar ayar_;
    bool etiketli_ = false;
    bool kuruldu_ = false;
    QPointer<QAbstractButton> dugme_;
};

} // namespace tarvix
