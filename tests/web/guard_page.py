"""The page driven as a person drives it, for the browser tests of its entry guard and tab ring:
its state (texts, focus, message box), key presses, clicks and taps."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

STATE = """
const texts = {};
for (const name of ['L_stufe', 'L_umin', 'L_duq', 'E_u0', 'E_us', 'E_f', 'E_phi', 'E_umax'])
  texts[name] = document.getElementById(name).textContent || document.getElementById(name).value;
const a = document.activeElement;
const owner = a.id || (a.closest('[id]') ? a.closest('[id]').id : '');
const radio = a.type === 'radio' ? 'RG_unibip_item' + a.value : '';
const dialog = document.getElementById('kv-message');
return {picture: document.getElementById('diagram').toDataURL(), texts: texts,
        focus: radio || owner, open: dialog.open,
        selection: a.value !== undefined && a.selectionStart !== undefined &&
                   a.selectionStart !== null
                   ? [a.selectionStart, a.selectionEnd, a.value.length] : null,
        checked: Array.from(document.querySelectorAll(
                   '#window input[type=checkbox], #window input[type=radio]'))
                      .map(e => e.checked).join(),
        nbit: document.getElementById('CB_nbit').selectedIndex,
        closed: document.getElementById('window').hidden};
"""

BOX = """
const dialog = document.getElementById('kv-message');
const icon = document.getElementById('kv-message-icon');
return {open: dialog.open, modal: dialog.matches(':modal'), role: dialog.getAttribute('role'),
        title: document.getElementById('kv-message-title').textContent,
        text: document.getElementById('kv-message-text').textContent,
        whiteSpace: getComputedStyle(document.getElementById('kv-message-text')).whiteSpace,
        icon: icon.getAttribute('class'),
        iconShown: Array.from(icon.querySelectorAll('g'))
                        .filter(g => getComputedStyle(g).display !== 'none')
                        .map(g => g.getAttribute('class')).join(),
        button: dialog.querySelector('button').textContent,
        focus: document.activeElement.textContent};
"""


class Page:
    def __init__(self, driver):
        self.driver = driver

    def state(self):
        return self.driver.execute_script(STATE)

    def element(self, name):
        if name.startswith("RG_unibip_item"):
            return self.driver.find_element(
                By.CSS_SELECTOR, f"#RG_unibip input[value='{name[-1]}']")
        return self.driver.find_element(By.ID, name)

    def edit(self, name, text):
        """Gives the field the focus by program, its text selected, and types over it."""
        self.driver.execute_script(
            "const f = document.getElementById(arguments[0]); f.focus(); f.select();", name)
        keys = ActionChains(self.driver)
        if text == "":
            keys.send_keys(Keys.DELETE)
        else:
            keys.send_keys(text)
        keys.perform()

    def leave(self, how):
        actions = ActionChains(self.driver)
        if how == "tab":
            actions.send_keys(Keys.TAB)
        elif how == "shift-tab":
            actions.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
        elif how == "enter":
            actions.send_keys(Keys.ENTER)
        else:
            actions.click(self.element(how.split(":")[1]))
        actions.perform()

    def touch(self, element, hold=0):
        """A tap on the element with a finger, or a long press of `hold` seconds."""
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        actions = ActionBuilder(self.driver, mouse=finger)
        actions.pointer_action.move_to(element).pointer_down()
        if hold:
            actions.pointer_action.pause(hold)
        actions.pointer_action.pointer_up()
        actions.perform()

    def close_box(self):
        """Presses "OK" in the message box where one is open."""
        for button in self.driver.find_elements(By.CSS_SELECTOR, "#kv-message[open] button"):
            button.click()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()


def open_page(driver, path):
    """Opens the page from disk in a window large enough for it and waits until it is ready;
    one view on, so that the picture shows every signal parameter."""
    driver.set_window_size(1200, 900)
    driver.get("file://" + path)
    driver.execute_async_script("""
        const done = arguments[0];
        (function wait() { if (window.kvantolab && window.kvantolab.ready) done();
                           else setTimeout(wait, 20); })();""")
    page = Page(driver)
    start = page.state()["focus"]
    page.element("CB_1").click()
    return page, start
