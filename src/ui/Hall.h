// The restaurant, where customers come, order, eat and pay. A confirmed order is sent as "HallEvent" with the action
// "HallComplete"; the game scene then takes the hall away, and brings it back to serve the dish.
#pragma once

#include "SceneActivity.h"
#include "controller/Customer.h"
#include "controller/Rabbit.h"
#include "ui/HallRewards.h"

namespace wok {

class MenuView;

class Hall : public SceneActivity {
public:
    Hall();

    void onStart() override;
    /// Takes in the customer who waits for a dish started from the recipe book.
    void prepare4Task();
    /// Sets the scene for serving, before it fades in.
    void prepareShangCai();
    /// Serves the dish.
    void shangCai();
    /// Breaks off the visit: nothing more follows from it.
    void destroy();

private:
    void callCustomer();
    void onCustomerEvent(const std::string& action);
    void onRabbitEvent(const std::string& action);
    void openMenu();
    void listenToMenu();
    void onGiveUpAnswer(bool yes);
    void doLeave();
    void startMeal();
    /// The empty plate is lifted and slid off the table.
    void clearTable();
    /// The place setting, where the table stands.
    void setTable();
    void showRewards();
    void pay();

    Clip& books_;
    const Point booksHome_;
    Clip& customerView_;
    Node& pendants_;
    MenuView& menuUI_;
    Rabbit rabbit_;
    Customer customer_;
    HallRewards rewards_;
    /// The customer has been sent away, and leaves no reward.
    bool givenUp_ = false;
    /// Owns what is pending of the current visit.
    Owner visit_;
};

} // namespace wok
