#pragma once

// A quote screen's stack: its page, or in its place the state card of a load that runs or failed.

#include <QStackedWidget>
#include <QString>

#include <exception>
#include <functional>

class QScrollArea;

namespace tarvix {

class TklDurumYigini : public QStackedWidget {
public:
    explicit TklDurumYigini(QWidget *ust = nullptr);

    // Shows the state card for hata (none while loading); yap makes it only when what it says
    // changed since the last one, so a refresh that finds the same state keeps the card shown.
    void durumGoster(std::exception_ptr hata, const std::function<QWidget *()> &yap);
    QScrollArea *durumSayfasi() const { return durumSayfasi_; }

private:
    QScrollArea *durumSayfasi_;
    QString imza_;
};

} // namespace tarvix
